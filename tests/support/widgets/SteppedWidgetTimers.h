#ifndef KELO_TESTS_SUPPORT_WIDGETS_STEPPEDWIDGETTIMERS_H
#define KELO_TESTS_SUPPORT_WIDGETS_STEPPEDWIDGETTIMERS_H

#include "Public/Base/CTimerFactory.h"
#include "sim/AdvanceClock.h"

KELO_WIDGET_NS_BEGIN

// The held clock's one verb fires the widget timers of the build under
// test: each executable that builds the widgets hands it its own timer
// factory from its main.
inline void InstallWidgetTimerStepping() {
    kelotest::InstallSteppedTimers({[] { return CTimerFactory::NextDeadline(); }, [] { CTimerFactory::FireDue(); }});
}

KELO_WIDGET_NS_END

#endif
