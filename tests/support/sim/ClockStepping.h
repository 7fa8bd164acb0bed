#ifndef KELO_TESTS_SUPPORT_SIM_CLOCKSTEPPING_H
#define KELO_TESTS_SUPPORT_SIM_CLOCKSTEPPING_H

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>

#include "sim/MediaTestStreams.h"

namespace kelotest {

// The program's own threads are not the simulator's: StepClock does not wait
// for them. Yielding between steps lets them keep up with the clock on a busy
// machine, so that it does not run far ahead of what they are doing.
inline void YieldToWorkers(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) {
        std::this_thread::yield();
    }
}

// Makes a call on the GUI thread that waits on the clock for something it
// asks for (a snapshot's next frame) while another thread steps the clock,
// but only while `needed` holds: it starts once the call's request stands,
// or frames due before it could all go by unseen, and stops once the request
// is served, so a slowly ending call uses no more of a clip it plays.
// `needed` is asked on the stepping thread and must read under a lock.
template <class Needed, class Call>
auto GuiCallSteppingWhile(Needed needed, Call call) -> decltype(call()) {
    std::atomic<bool> done{false};
    std::thread stepper([&done, &needed]() {
        while (!done && !needed()) {
            std::this_thread::yield();
        }
        while (!done && needed()) {
            StepClock(40);
            YieldToWorkers([&done]() { return done.load(); });
        }
    });
    struct Join {
        std::atomic<bool>& done;
        std::thread& stepper;
        ~Join() {
            done = true;
            stepper.join();
            QCoreApplication::processEvents();
        }
    } join{done, stepper};
    return call();
}

// A call on the GUI thread that waits on the clock (a login, the first
// picture of a stream, a device that keeps a list "not ready"), stepped
// until it returns; then the reports it queued for the GUI thread go
// through. The stepping ends with the call: it waits on nothing else.
template <class Call>
auto GuiCallWhileStepping(Call call) -> decltype(call()) {
    std::atomic<bool> done{false};
    std::thread stepper([&done]() {
        while (!done) {
            StepClock(40);
            YieldToWorkers([&done]() { return done.load(); });
        }
    });
    struct Join {
        std::atomic<bool>& done;
        std::thread& stepper;
        ~Join() {
            done = true;
            stepper.join();
            QCoreApplication::processEvents();
        }
    } join{done, stepper};
    return call();
}

}  // namespace kelotest

#endif
