#ifndef KELO_TESTS_UI_PLAYBACK_GUICALLWHILESTEPPING_H
#define KELO_TESTS_UI_PLAYBACK_GUICALLWHILESTEPPING_H

#include "module/PlayerTestHelpers.h"
#include "sim/ClockStepping.h"

#include <QCoreApplication>

#include <functional>

namespace kelotest {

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
