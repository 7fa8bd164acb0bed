#include "sim/AdvanceClock.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

void ServeGuiEvents();

// A worker may wait for the GUI thread (a blocking queued call); the GUI
// thread serves its events while it waits for the workers.
bool WaitWorkersParked(bool gui, int kinds = ZUL_WORKERS_ALL) {
    std::string report;
    const std::function<void()> serve = gui ? std::function<void()>(ServeGuiEvents) : std::function<void()>();
    if (ZUL_Workers_WaitIdle(kinds, kWorkerHangGuardMs, &report, serve)) {
        return true;
    }
    ADD_FAILURE() << "the workers never came to rest, " << report;
    return false;
}

long ThreadId() { return static_cast<long>(::syscall(SYS_gettid)); }

// Whether the thread is running or waiting for a core, as the kernel sees
// it; a thread blocked on anything (the clock, a lock, a join, a poll) is
// not. False where the kernel does not say.
bool ThreadRuns(long tid) { return ZUL_Thread_KernelState(tid) == 'R'; }

// How a stepper waits while there is nothing for it to do yet: the call
// still works (a window of many pages built under the sanitizers works for
// seconds), is not yet the clock's to move, or nothing waits on the clock.
// A look at the call's state is a read of the kernel's; looking again at
// every turn kept a core busy for the whole call, which on a machine of two
// cores took half of its time from the tests. A few turns are yielded, for
// a call that blocks again at once, then the pause doubles up to half a
// millisecond. The pause only decides how soon the clock moves once the
// call blocks, never whether or how far.
class StepperPatience {
public:
    void Wait() {
        if (m_turns < kYieldedTurns) {
            ++m_turns;
            std::this_thread::yield();
            return;
        }
        std::this_thread::sleep_for(m_pause);
        m_pause = std::min(m_pause * 2, kLongestPause);
    }
    // After the clock moved: the call is likely to block again soon.
    void Restart() {
        m_turns = 0;
        m_pause = kShortestPause;
    }

private:
    static constexpr int kYieldedTurns = 64;
    static constexpr std::chrono::microseconds kShortestPause{10};
    static constexpr std::chrono::microseconds kLongestPause{500};
    int m_turns = 0;
    std::chrono::microseconds m_pause = kShortestPause;
};

// Moves the clock for a thread that waits, from one deadline of the clock's
// waiters and the parked workers to the next, until `done`; only while
// `may` holds and the thread is blocked. False when the workers never came
// to rest.
bool StepWhileBlocked(long caller, const std::atomic<bool>& done, const std::function<bool()>& may) {
    StepperPatience patience;
    while (!done.load()) {
        if (!may()) {
            patience.Wait();
            continue;
        }
        // The clock moves only while the call waits. A call still
        // working (or, on a busy machine, waiting for a core) would
        // otherwise see the paced work it started run on: a playback
        // begun by a press could reach its recording's end before the
        // press returned.
        if (ThreadRuns(caller)) {
            patience.Wait();
            continue;
        }
        const uint64_t wakes = ZUL_Workers_Wakes();
        if (!WaitWorkersParked(false)) {
            return false;
        }
        // What was seen at rest must still hold when the clock moves: a
        // call that went on meanwhile may have handed a worker work (a
        // stream started just before the call began waiting for its
        // first data) and then blocked again.
        if (!may() || ThreadRuns(caller) || ZUL_Workers_Wakes() != wakes) {
            patience.Wait();
            continue;
        }
        const uint64_t now = ZUL_GetTimeTick64();
        const uint64_t next = std::min(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), ZUL_Clock_NextDeadline());
        if (next == ZUL_NO_DEADLINE || next <= now) {
            // Nothing waits on the clock: what is left of the call is
            // its own, and the clock is not its business.
            patience.Wait();
            continue;
        }
        ZUL_Clock_Advance(next - now);
        patience.Restart();
    }
    return true;
}

// Who moves the clock for a thread now: the innermost of the verb's calls,
// the calls advanced for and the handlers' waits in progress on it. A call
// advanced for may itself use the verb (a dialog answered inside it steps
// the clock), and a handler the verb runs may wait on the clock: the clock
// then has one mover at a time, the one nearest the wait.
std::atomic<uint64_t> g_lastMover{0};
thread_local std::atomic<uint64_t> t_mover{0};

class MoverScope {
public:
    MoverScope() : m_slot(t_mover), m_id(++g_lastMover), m_outer(m_slot.exchange(m_id)) {}
    ~MoverScope() { m_slot = m_outer; }
    MoverScope(const MoverScope&) = delete;
    MoverScope& operator=(const MoverScope&) = delete;
    // Safe to ask on any thread while the scope lives.
    bool Moves() const { return m_slot.load() == m_id; }

private:
    std::atomic<uint64_t>& m_slot;
    const uint64_t m_id;
    const uint64_t m_outer;
};

// While the verb lets the GUI thread's events through and fires its widget
// timers, a handler may wait on the clock itself (a timer's stop of a
// download waits for the file's first picture, to take its snapshot), and
// the GUI thread is the one that moves it. For as long as such a wait lasts,
// another thread moves the clock for it as AdvanceClockDuring does: only
// while the handler waits, from deadline to deadline, the workers at rest.
// Not on a thread that is a worker of the accounting (its own observer
// counts its waits).
class HandlerClockWaits : public ZUL_ClockWaitObserver {
public:
    HandlerClockWaits() : m_used(ZUL_Worker_Current() == nullptr), m_outer(t_active) {
        if (m_used) {
            t_active = this;
            ZUL_Clock_SetThreadObserver(this);
        }
    }
    ~HandlerClockWaits() {
        if (!m_used) {
            return;
        }
        ZUL_Clock_SetThreadObserver(m_outer);
        t_active = m_outer;
        if (m_stepper.joinable()) {
            m_done = true;
            m_stepper.join();
            if (!m_rested.load()) {
                ADD_FAILURE() << "a handler on the GUI thread waited on the clock while workers never came to rest";
            }
        }
    }
    HandlerClockWaits(const HandlerClockWaits&) = delete;
    HandlerClockWaits& operator=(const HandlerClockWaits&) = delete;

    void ClockWaitBegins(uint64_t /*deadline*/) override {
        m_waiting = true;
        if (!m_stepper.joinable()) {
            const long caller = ThreadId();
            m_stepper = std::thread([this, caller] {
                m_rested = StepWhileBlocked(caller, m_done, [this] { return m_waiting.load() && m_mover.Moves(); });
            });
        }
    }
    void ClockWaitEnded() override { m_waiting = false; }

private:
    static thread_local HandlerClockWaits* t_active;
    const bool m_used;
    HandlerClockWaits* const m_outer;
    const MoverScope m_mover;
    std::atomic<bool> m_waiting{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rested{true};
    std::thread m_stepper;
};

thread_local HandlerClockWaits* HandlerClockWaits::t_active = nullptr;

void ServeGuiEvents() {
    const HandlerClockWaits handlers;
    QCoreApplication::processEvents();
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
        {
            const HandlerClockWaits handlers;
            QCoreApplication::processEvents();
            if (SteppedTimers().fireDue) {
                SteppedTimers().fireDue();
            }
            QCoreApplication::processEvents();
        }
        if (ZUL_Workers_Wakes() == wakes && !TimerDue(ZUL_GetTimeTick64())) {
            return true;
        }
        if (!WaitWorkersParked(gui)) {
            return false;
        }
    }
    return true;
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

bool SettleClock() {
    const MoverScope mover;
    return Settle(OnGuiThread());
}

bool SettleUnlessWorker() { return ZUL_Worker_Current() != nullptr || SettleClock(); }

bool AdvanceClock(int64_t milliseconds) {
    const MoverScope mover;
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
    const MoverScope mover;
    std::thread stepper([&done, &rested, &begun, &mover, caller] {
        rested = StepWhileBlocked(caller, done, [&begun, &mover] { return mover.Moves() && (!begun || begun()); });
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
