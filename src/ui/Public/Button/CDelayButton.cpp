/*
 * Turns a series of clicks into one late signal: each mouse release restarts the same timer, and
 * its timeout either waits again or emits SignalDelayRelease.
 */
#include "Public/Button/CDelayButton.h"

#include "Public/Base/CTimerFactory.h"

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kDelayReleaseMs = 2000;

}  // namespace

CDelayButton::CDelayButton(QWidget* parent) : CPushButton(parent) { Init(); }

CDelayButton::CDelayButton(const QString& text, QWidget* parent) : CPushButton(text, parent) { Init(); }

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent) : CPushButton(icon, text, parent) {
    Init();
}

void CDelayButton::Init() {
    m_timer = CTimerFactory::Create(this);
    connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CDelayButton::OnTimer);
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event) {
    CPushButton::mouseReleaseEvent(event);
    m_timer->Start(kDelayReleaseMs);
}

void CDelayButton::OnTimer() {
    if (isChecked()) {
        // Waits another full period, so a button unchecked 500 ms into it signals 1500 ms later.
        m_timer->Start(kDelayReleaseMs);
        return;
    }
    // Init() leaves the timer periodic, so without this the signal would repeat.
    m_timer->Stop();
    emit SignalDelayRelease();
}

KELO_WIDGET_NS_END
