#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H

#include <QObject>

#include <string>
#include <type_traits>
#include <vector>

#include "remoteconfig/RowPageReceiver.h"
#include "simctl/SimControl.h"

namespace kelotest {

// What the tests of the library's two log search threads (the device log
// page's and the matrix log page's) share: a stand-in for the page the
// thread hands its rows to, and the SDK calls the simulated world saw.

using SLogSearchPage = SRowPage;

template <class Thread, class = void>
struct HasLogErrorSignal : std::false_type {};
template <class Thread>
struct HasLogErrorSignal<Thread, std::void_t<decltype(&Thread::SetLogInfoErrorToView)>> : std::true_type {};

// Acts as the log page; a thread that reports errors has them noted.
template <class Thread>
class CLogSearchReceiver : public CRowPageReceiver {
public:
    static constexpr int kColumns = 9;

    CLogSearchReceiver(Thread& thread, bool answers)
        : CRowPageReceiver(
              kColumns, [&thread] { thread.StartNow(); }, answers) {
        connect(&thread, &Thread::SetLogInfoToView, this, &CLogSearchReceiver::Take, Qt::QueuedConnection);
        connect(
            &thread, &Thread::SetLogInfoNullToView, this, [this] { ++nulls; }, Qt::QueuedConnection);
        if constexpr (HasLogErrorSignal<Thread>::value) {
            connect(
                &thread, &Thread::SetLogInfoErrorToView, this, [this](int error) { errors.push_back(error); },
                Qt::QueuedConnection);
        }
    }

    int nulls = 0;
    std::vector<int> errors;
};

// How often the simulated world saw `function` since its call log was
// cleared.
inline size_t SimCallsOf(const std::string& function) {
    size_t calls = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        calls += call.function == function ? 1 : 0;
    }
    return calls;
}

}  // namespace kelotest

#endif
