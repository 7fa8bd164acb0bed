#ifndef KELO_TESTS_UI_PLAYBACK_GUICALLWHILESTEPPING_H
#define KELO_TESTS_UI_PLAYBACK_GUICALLWHILESTEPPING_H

#include "module/PlayerTestHelpers.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>

namespace kelotest {

// Makes a call on the GUI thread that waits on the clock (a login, the first
// picture of a stream) while another thread steps the clock, then lets the
// reports it queued for the GUI thread through. The stepping ends with the
// call: it waits on nothing else.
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

// Steps the clock, letting queued signals through, until `reached`.
inline bool StepDelivering(const std::function<bool()>& reached, int seconds = 120, int stepMs = 40) {
    return StepUntil(
        [&] {
            QCoreApplication::processEvents();
            return reached();
        },
        seconds, stepMs);
}

}  // namespace kelotest

#endif
