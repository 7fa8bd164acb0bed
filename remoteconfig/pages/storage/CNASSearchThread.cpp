#include "storage/CNASSearchThread.h"

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "RaidOperator.h"
#include "Zul.h"
#include "storage/CNFSSettingsRules.h"

namespace YKConfig {

void CNASSearchThread::SetParams(CDevConfigUnify* hub, tagNET_DVR_NET_DISK_SERACH_PARAM* param) {
    m_pDevConfigUnify = hub;
    m_pParam = param;
}

void CNASSearchThread::run() {
    const CountedRun counted(*this);
    RaidOperator* raid = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr;
    const LONG handle = raid != nullptr ? raid->StartNasSearch(m_pParam) : -1;
    if (handle == -1) {
        CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
        const QString error = service != nullptr ? service->ShowLastErrorInfo(nullptr, QString(), false) : QString();
        emit SignalSearchResult(error, QStringList(), QStringList());
        emit SignalStop();
        return;
    }
    CNFSSettingsRules::SSearchRun search;
    search.fetch = [raid, handle](QString* directory) {
        tagNET_DVR_NET_DISK_SERACH_RET result{};
        const long status = raid->NasGetNext(handle, &result);
        *directory = QString::fromLatin1(
            reinterpret_cast<const char*>(result.byDirectory),
            static_cast<int>(qstrnlen(reinterpret_cast<const char*>(result.byDirectory), sizeof(result.byDirectory))));
        return status;
    };
    search.step = &CNFSSettingsRules::NasStep;
    search.pause = [] { ZUL_Sleep(CNFSSettingsRules::kNotYetPauseMs); };
    search.exceptionText = CNFSSettingsRules::NasExceptionText();
    search.failedText = CNFSSettingsRules::NasFailedText();
    CNFSSettingsRules::SSearchResult found = CNFSSettingsRules::RunSearch(search, m_bStop);
    raid->StopRemoteConfig(handle);
    if (m_bStop) {
        found.error.clear();
    } else {
        emit SignalStop();
    }
    emit SignalSearchResult(found.error, found.directories, found.numbers);
}

}  // namespace YKConfig
