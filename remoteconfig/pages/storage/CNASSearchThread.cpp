#include "storage/CNASSearchThread.h"

#include "RaidOperator.h"

namespace YKConfig {

void CNASSearchThread::SetParams(const CPageContext& context, tagNET_DVR_NET_DISK_SERACH_PARAM* param) {
    m_context = context;
    m_pParam = param;
}

void CNASSearchThread::run() {
    SSearchCalls calls;
    calls.start = [this](RaidOperator& raid) { return raid.StartNasSearch(m_pParam); };
    calls.next = [](RaidOperator& raid, LONG handle, QString* directory) {
        tagNET_DVR_NET_DISK_SERACH_RET result{};
        const long status = raid.NasGetNext(handle, &result);
        *directory = QString::fromLatin1(
            reinterpret_cast<const char*>(result.byDirectory),
            static_cast<int>(qstrnlen(reinterpret_cast<const char*>(result.byDirectory), sizeof(result.byDirectory))));
        return status;
    };
    calls.stop = [](RaidOperator& raid, LONG handle) { raid.StopRemoteConfig(handle); };
    calls.step = &CNFSSettingsRules::NasStep;
    calls.exceptionText = CNFSSettingsRules::NasExceptionText();
    calls.failedText = CNFSSettingsRules::NasFailedText();
    RunDirectorySearch(calls);
}

}  // namespace YKConfig
