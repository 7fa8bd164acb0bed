#include "sim/AdvanceClock.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include "Zul.h"
#include "ZulWorkers.h"
#include "simctl/SimControl.h"

namespace kelotest {

namespace {

SSteppedTimers& SteppedTimers() {
    static SSteppedTimers timers;
    return timers;
}

bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// A worker may wait for the GUI thread (a blocking queued call); the GUI
// thread serves its events while it waits for the workers.
bool WaitWorkersParked(bool gui, int kinds = ZUL_WORKERS_ALL) {
    std::string report;
    const std::function<void()> serve =
        gui ? std::function<void()>([] { QCoreApplication::processEvents(); }) : std::function<void()>();
    if (ZUL_Workers_WaitIdle(kinds, kWorkerHangGuardMs, &report, serve)) {
        return true;
    }
    ADD_FAILURE() << "the workers never came to rest, " << report;
    return false;
}

bool TimerDue(uint64_t now) {
    const SSteppedTimers& timers = SteppedTimers();
    if (!timers.nextDeadline) {
        return false;
    }
    const std::optional<uint64_t> next = timers.nextDeadline();
    return next && *next <= now;
}

bool Settle(bool gui) {
    if (!WaitWorkersParked(gui)) {
        return false;
    }
    if (!gui) {
        return true;
    }
    // A fired timer or a delivered event may hand a worker work, whose
    // answer is due at this same time (a page of rows and its answer, page
    // after page): settled only once a round woke no worker and left no
    // timer due. A chain that never ends is the test's own condition to
    // bound.
    for (int round = 0; round < 100000; ++round) {
        const uint64_t wakes = ZUL_Workers_Wakes();
        QCoreApplication::processEvents();
        if (SteppedTimers().fireDue) {
            SteppedTimers().fireDue();
        }
        QCoreApplication::processEvents();
        if (ZUL_Workers_Wakes() == wakes && !TimerDue(ZUL_GetTimeTick64())) {
            return true;
        }
        if (!WaitWorkersParked(gui)) {
            return false;
        }
    }
    return true;
}

long ThreadId() { return static_cast<long>(::syscall(SYS_gettid)); }

// Whether the thread is running or waiting for a core, as the kernel sees
// it; a thread blocked on anything (the clock, a lock, a join, a poll) is
// not. False where the kernel does not say.
bool ThreadRuns(long tid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/stat", tid);
    std::FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    char stat[512];
    const size_t n = std::fread(stat, 1, sizeof stat - 1, file);
    std::fclose(file);
    stat[n] = '\0';
    // The name in parentheses may hold anything; the state follows the last
    // closing one.
    const char* close = std::strrchr(stat, ')');
    return close != nullptr && close[1] == ' ' && close[2] == 'R';
}

uint64_t NextStop(uint64_t now, uint64_t target, bool gui) {
    uint64_t next = std::min({target, ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), ZUL_Clock_NextDeadline()});
    if (gui && SteppedTimers().nextDeadline) {
        const std::optional<uint64_t> timer = SteppedTimers().nextDeadline();
        if (timer && *timer > now) {
            next = std::min(next, *timer);
        }
    }
    return std::max(next, now + 1);
}

}  // namespace

void InstallSteppedTimers(SSteppedTimers timers) { SteppedTimers() = std::move(timers); }

bool SettleClock() { return Settle(OnGuiThread()); }

bool SettleUnlessWorker() { return ZUL_Worker_Current() != nullptr || SettleClock(); }

bool AdvanceClock(int64_t milliseconds) {
    const bool gui = OnGuiThread();
    if (!Settle(gui)) {
        return false;
    }
    if (milliseconds < 0) {
        simctl::AdvanceTime(milliseconds);
        return Settle(gui);
    }
    const uint64_t target = ZUL_GetTimeTick64() + static_cast<uint64_t>(milliseconds);
    for (;;) {
        const uint64_t now = ZUL_GetTimeTick64();
        if (now >= target) {
            return true;
        }
        ZUL_Clock_Advance(NextStop(now, target, gui) - now);
        if (!Settle(gui)) {
            return false;
        }
    }
}

bool AdvanceClockDuring(const std::function<void()>& call, const std::function<bool()>& begun) {
    std::atomic<bool> done{false};
    std::atomic<bool> rested{true};
    const long caller = ThreadId();
    std::thread stepper([&done, &rested, &begun, caller] {
        while (!done.load()) {
            if (begun && !begun()) {
                std::this_thread::yield();
                continue;
            }
            // The clock moves only while the call waits. A call still
            // working (or, on a busy machine, waiting for a core) would
            // otherwise see the paced work it started run on: a playback
            // begun by a press could reach its recording's end before the
            // press returned.
            if (ThreadRuns(caller)) {
                std::this_thread::yield();
                continue;
            }
            const uint64_t wakes = ZUL_Workers_Wakes();
            if (!WaitWorkersParked(false)) {
                rested = false;
                return;
            }
            // What was seen at rest must still hold when the clock moves: a
            // call that went on meanwhile may have handed a worker work (a
            // stream started just before the call began waiting for its
            // first data) and then blocked again.
            if (ThreadRuns(caller) || ZUL_Workers_Wakes() != wakes) {
                std::this_thread::yield();
                continue;
            }
            const uint64_t now = ZUL_GetTimeTick64();
            const uint64_t next = std::min(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), ZUL_Clock_NextDeadline());
            if (next == ZUL_NO_DEADLINE || next <= now) {
                // Nothing waits on the clock: what is left of the call is
                // its own, and the clock is not its business.
                std::this_thread::yield();
                continue;
            }
            ZUL_Clock_Advance(next - now);
        }
    });
    call();
    done = true;
    stepper.join();
    return rested.load();
}

void CallAsCountedWorker(const std::function<void()>& call) {
    if (ZUL_Worker_Current() != nullptr) {
        call();
        return;
    }
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("the test's call", ZUL_WORKER_PROGRAM, true);
    worker->Enter();
    call();
}

bool StepSimulatedWorld(int64_t milliseconds) {
    // What is due now goes first, at its own time.
    if (!WaitWorkersParked(false, ZUL_WORKER_SIMULATED)) {
        return false;
    }
    simctl::AdvanceTime(milliseconds);
    return WaitWorkersParked(false, ZUL_WORKER_SIMULATED);
}

bool AdvanceClockUntil(const std::function<bool()>& reached, int64_t stepMs, int64_t limitMs) {
    if (!SettleClock()) {
        return false;
    }
    for (int64_t passed = 0; !reached(); passed += stepMs) {
        if (passed >= limitMs || !AdvanceClock(stepMs)) {
            return reached();
        }
    }
    return true;
}

}  // namespace kelotest
