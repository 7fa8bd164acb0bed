#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LOGSEARCHTHREADSTEPS_H

#include <QObject>

#include <ctime>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "remoteconfig/RowPageReceiver.h"
#include "sim/SimTestFixture.h"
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

// The demo recorder and a matrix of the simulated world on the manual
// clock: the worker's pause after a "still searching" answer ends only when
// the test moves the clock.
class LogSearchThreadFixture : public simtest::NvrTest {
protected:
    // Adds the matrix `json` describes, logs in to it at `address` and
    // starts the clock at `first` with the call log empty.
    void SetUpMatrix(const char* json, const char* address, time_t first) {
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(json, &error)) << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_matrix = NET_DVR_Login_V30(address, 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_matrix, 0);
        simctl::SetTime(first * 1000);
        simctl::ClearCallLog();
    }

    // Advances the clock a poll pause at a time until `reached`.
    static bool Drive(const std::function<bool()>& reached) { return DriveRowPages(reached); }

    LONG m_matrix = -1;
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
