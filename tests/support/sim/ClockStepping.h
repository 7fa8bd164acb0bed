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

}  // namespace kelotest

#endif
