#include "Public/Base/CTimerFactory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Zul.h"

KELO_WIDGET_NS_BEGIN

namespace {

// Running stepped timers; GUI thread only, like the widgets. Never destroyed:
// a timer of an object that lives until exit (a singleton's widget, a static
// page) leaves the list in its destructor, which may run after every
// function-local static made later than that object is gone.
std::vector<CWidgetTimer*>& SteppedTimers() {
    static auto* timers = new std::vector<CWidgetTimer*>();
    return *timers;
}

uint64_t g_steppedStartCount = 0;

}  // namespace

CWidgetTimer* CTimerFactory::Create(QObject* parent) { return new CWidgetTimer(parent); }

void CTimerFactory::SingleShot(int milliseconds, QObject* context, std::function<void()> action) {
    CWidgetTimer* timer = Create(context);
    timer->SetSingleShot(true);
    QObject::connect(timer, &CWidgetTimer::SignalTimeout, context, [timer, action = std::move(action)] {
        timer->deleteLater();
        action();
    });
    timer->Start(milliseconds);
}

void CTimerFactory::Register(CWidgetTimer* timer) {
    timer->m_order = ++g_steppedStartCount;
    std::vector<CWidgetTimer*>& timers = SteppedTimers();
    if (std::find(timers.begin(), timers.end(), timer) == timers.end()) {
        timers.push_back(timer);
    }
}

void CTimerFactory::Unregister(CWidgetTimer* timer) {
    std::vector<CWidgetTimer*>& timers = SteppedTimers();
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

CWidgetTimer* CTimerFactory::Earliest() {
    const std::vector<CWidgetTimer*>& timers = SteppedTimers();
    const auto earliest =
        std::min_element(timers.begin(), timers.end(), [](const CWidgetTimer* a, const CWidgetTimer* b) {
            return std::make_pair(a->m_deadline, a->m_order) < std::make_pair(b->m_deadline, b->m_order);
        });
    return earliest == timers.end() ? nullptr : *earliest;
}

std::optional<uint64_t> CTimerFactory::NextDeadline() {
    const CWidgetTimer* timer = Earliest();
    if (timer == nullptr) {
        return std::nullopt;
    }
    return timer->m_deadline;
}

void CTimerFactory::FireDue() {
    // One timer at a time: a fired timer may start, stop or delete others.
    for (;;) {
        CWidgetTimer* timer = Earliest();
        if (timer == nullptr || timer->m_deadline > ZUL_GetTimeTick64()) {
            return;
        }
        Unregister(timer);
        timer->FireStepped();
    }
}

void CTimerFactory::AdvanceClock(uint64_t milliseconds) {
    const uint64_t target = ZUL_GetTimeTick64() + milliseconds;
    for (;;) {
        FireDue();
        const std::optional<uint64_t> next = NextDeadline();
        if (!next || *next > target) {
            break;
        }
        ZUL_Clock_Advance(*next - ZUL_GetTimeTick64());
    }
    const uint64_t now = ZUL_GetTimeTick64();
    if (target > now) {
        ZUL_Clock_Advance(target - now);
    }
    FireDue();
}

KELO_WIDGET_NS_END
