#ifndef KELO_TESTS_SUPPORT_SIM_ADVANCECLOCK_H
#define KELO_TESTS_SUPPORT_SIM_ADVANCECLOCK_H

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace kelotest {

// The one way a test moves the held clock. It waits until every registered
// worker (the simulated world's and the program's own) is parked, moves the
// clock to the earliest deadline among the clock's waiters, the parked
// workers, the widget timers and the target, fires the widget timers due
// there, lets the GUI thread's events through (when called on it) and goes
// on until the target is reached, then waits for what became due. A handler
// it runs on the GUI thread (a timer it fires, an event it lets through)
// that waits on the clock has the clock moved for it meanwhile, as
// AdvanceClockDuring moves it for a call. Called from another thread it
// moves the clock the same way but leaves the GUI thread's events and timers
// to that thread. A negative step moves the wall time back alone.
//
// Real time bounds only a wait for the workers that never ends: then the
// test fails with the names of the workers still busy and the clock's time,
// and false is returned.
bool AdvanceClock(int64_t milliseconds);

// Advances the clock `stepMs` at a time until `reached` holds (looked at
// before each step, once what is due was delivered), at most `limitMs` of
// clock time; returns reached(). The bound is on the held clock, so how busy
// the machine is never decides the outcome.
bool AdvanceClockUntil(const std::function<bool()>& reached, int64_t stepMs = 40, int64_t limitMs = 600000);

// Waits, as AdvanceClock does between its steps, until every registered
// worker is parked and what is due now was delivered, without moving the
// clock.
bool SettleClock();

// SettleClock, but only on a thread that is not itself a registered worker
// (a worker busy settling would wait for itself); true there.
bool SettleUnlessWorker();

// Makes a call on this thread that waits for workers which wait on the
// clock (a stop that joins the logins under way, a removal that waits for a
// capture) while another thread advances the clock for them as the verb
// does, from one deadline of the clock's waiters and the parked workers to
// the next. The clock stands while nobody waits on it and while the call
// itself runs (or waits for a core), so the call leaves it where its own
// waits took it, however long the call takes in real time.
// With `begun` the clock stands until it holds (looked at on the other
// thread, so it must be safe to read there): the waits run out only once
// the call is under way. False when the workers never came to rest.
bool AdvanceClockDuring(const std::function<void()>& call, const std::function<bool()>& begun = nullptr);

// AdvanceClockDuring for a call whose result the test wants: the call runs
// on this thread while the clock advances for what it waits on, and its
// result is returned. A test thread that is no worker of the accounting then
// waits, as AdvanceClock does, until what the call left due went through
// (the reports it queued for the GUI thread, on the GUI thread). Workers
// that never came to rest fail the test.
template <class Call>
auto AdvanceClockDuringCall(Call call) -> decltype(call()) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        AdvanceClockDuring([&call] { call(); });
        SettleUnlessWorker();
    } else {
        std::optional<Result> result;
        AdvanceClockDuring([&call, &result] { result.emplace(call()); });
        SettleUnlessWorker();
        return std::move(*result);
    }
}

// Runs a call on this thread as a worker of the accounting: busy while it
// works, parked while it waits on the clock or for a counted hand-over (a
// counted lock, a semaphore, the end of a counted thread it joins).
void CallAsCountedWorker(const std::function<void()>& call);

// AdvanceClockDuringCall for a call whose every wait counts: the call's own
// thread counts as a worker meanwhile, so the clock moves only while the
// call waits, never while it works, and a call slowed down by a busy machine
// finds the clock where an idle machine would (the players a start leaves
// running do not play on while the next one starts). A call that waits for
// something the accounting does not see would hold the clock still and fail
// as a worker that never rests.
template <class Call>
auto AdvanceClockDuringCountedCall(Call call) -> decltype(call()) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        return AdvanceClockDuringCall([&call] { CallAsCountedWorker(call); });
    } else {
        std::optional<Result> result;
        AdvanceClockDuringCall([&call, &result] { CallAsCountedWorker([&call, &result] { result.emplace(call()); }); });
        return std::move(*result);
    }
}

// The step the helpers written before the verb take (StepClock): waits until
// the simulated world's workers rest, moves the clock by the whole step at
// once and waits again; the program's own workers, the GUI thread's events
// and the widget timers are left to the caller, as those helpers' callers
// expect. A world that never rests fails the test as AdvanceClock does.
bool StepSimulatedWorld(int64_t milliseconds);

// The widget timers of the build under test, for the executables that build
// the widget library (each in its own namespace): their earliest deadline and
// the firing of those due. Installed once, at start.
struct SSteppedTimers {
    std::function<std::optional<uint64_t>()> nextDeadline;
    std::function<void()> fireDue;
};
void InstallSteppedTimers(SSteppedTimers timers);

// How long AdvanceClock waits for a worker that does not park, in real
// milliseconds, before it reports it.
constexpr uint32_t kWorkerHangGuardMs = 120000;

}  // namespace kelotest

#endif
