#include "storage/CDirectorySearchThread.h"

#include "CDevConfigUnify.h"
#include "RaidOperator.h"
#include "Zul.h"

namespace YKConfig {

void CDirectorySearchThread::RunDirectorySearch(const SSearchCalls& calls) {
    const CountedRun counted(*this);
    CDevConfigUnify* hub = m_context.Hub();
    RaidOperator* raid = hub != nullptr ? hub->GetRaidOperatorPtr() : nullptr;
    const LONG handle = raid != nullptr ? calls.start(*raid) : -1;
    if (handle == -1) {
        const QString error = m_context.LastErrorText(nullptr, calls.failedText + QLatin1Char('.'));
        emit SignalSearchResult(error, QStringList(), QStringList());
        emit SignalStop();
        return;
    }
    CNFSSettingsRules::SSearchRun search;
    search.fetch = [&calls, raid, handle](QString* directory) { return calls.next(*raid, handle, directory); };
    search.step = calls.step;
    search.pause = [] { ZUL_Sleep(CNFSSettingsRules::kNotYetPauseMs); };
    search.exceptionText = calls.exceptionText;
    search.failedText = calls.failedText;
    CNFSSettingsRules::SSearchResult found = CNFSSettingsRules::RunSearch(search, m_bStop);
    calls.stop(*raid, handle);
    if (m_bStop) {
        found.error.clear();
    } else {
        emit SignalStop();
    }
    emit SignalSearchResult(found.error, found.directories, found.numbers);
}

}  // namespace YKConfig
