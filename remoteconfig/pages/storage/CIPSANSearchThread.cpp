#include "storage/CIPSANSearchThread.h"

#include "RaidOperator.h"

namespace YKConfig {

void CIPSANSearchThread::SetParams(const CPageContext& context, tagNET_DVR_IPSAN_SERACH_PARAM* param) {
    m_context = context;
    m_pParam = param;
}

void CIPSANSearchThread::run() {
    SSearchCalls calls;
    calls.start = [this](RaidOperator& raid) { return raid.StartIPSANSearch(m_pParam); };
    calls.next = [](RaidOperator& raid, LONG handle, QString* directory) {
        tagNET_DVR_IPSAN_SERACH_RET result{};
        const long status = raid.IPSANGetNext(handle, &result);
        *directory = QString::fromLatin1(
            reinterpret_cast<const char*>(result.byDirectory),
            static_cast<int>(qstrnlen(reinterpret_cast<const char*>(result.byDirectory), sizeof(result.byDirectory))));
        return status;
    };
    calls.stop = [](RaidOperator& raid, LONG handle) { raid.StopIPSANSearch(handle); };
    calls.step = &CNFSSettingsRules::IpSanStep;
    calls.exceptionText = CNFSSettingsRules::IpSanExceptionText();
    calls.failedText = CNFSSettingsRules::IpSanFailedText();
    RunDirectorySearch(calls);
}

}  // namespace YKConfig
