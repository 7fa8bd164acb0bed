#ifndef KELO_UI_PUBLIC_BASE_CTIMERFACTORY_H
#define KELO_UI_PUBLIC_BASE_CTIMERFACTORY_H

#include "Public/Base/CWidgetTimer.h"

#include <cstdint>
#include <functional>
#include <optional>

KELO_WIDGET_NS_BEGIN

// Where every timer of the widget library comes from (see CWidgetTimer).
// Production runs Qt timers; a test that holds the project's clock steps it
// with AdvanceClock, which fires each stepped timer at its own deadline, in
// deadline order, on the calling (GUI) thread. GUI thread only.
class CTimerFactory {
public:
    CTimerFactory() = delete;

    // A stopped timer owned by `parent`.
    static CWidgetTimer* Create(QObject* parent);
    // Calls `action` once, `milliseconds` from now, unless `context` is
    // destroyed first.
    static void SingleShot(int milliseconds, QObject* context, std::function<void()> action);

    // Test controls, for a clock held with ZUL_Clock_SetManual.
    // Fires every stepped timer whose deadline the clock has reached.
    static void FireDue();
    // Moves the clock forward by `milliseconds`, stopping at each stepped
    // deadline on the way to fire the timers due there.
    static void AdvanceClock(uint64_t milliseconds);
    // The earliest deadline of a running stepped timer.
    static std::optional<uint64_t> NextDeadline();

private:
    friend class CWidgetTimer;

    static void Register(CWidgetTimer* timer);
    static void Unregister(CWidgetTimer* timer);
    // The running stepped timer due first (equal deadlines in start order).
    static CWidgetTimer* Earliest();
};

KELO_WIDGET_NS_END

#endif
