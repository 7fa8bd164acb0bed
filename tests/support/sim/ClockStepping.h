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

// Makes a call on the GUI thread that waits on the clock (a login, the first
// picture of a stream, a device that keeps a list "not ready") while another
// thread steps the clock, then lets the reports it queued for the GUI thread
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
