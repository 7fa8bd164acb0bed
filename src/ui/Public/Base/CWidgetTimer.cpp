/*
 * Runs a timer on one of two paths: with a held clock it registers with CTimerFactory, which later
 * calls FireStepped(), and otherwise a QTimer child does the waiting. Both paths end in
 * SignalTimeout.
 */
#include "Public/Base/CWidgetTimer.h"

#include <QTimer>

#include "Public/Base/CTimerFactory.h"
#include "Zul.h"

KELO_WIDGET_NS_BEGIN

CWidgetTimer::CWidgetTimer(QObject* parent) : QObject(parent) {}

// The factory's list holds raw pointers, so a timer has to leave it before it dies.
CWidgetTimer::~CWidgetTimer() { CTimerFactory::Unregister(this); }

void CWidgetTimer::Start(int milliseconds) {
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    Start();
}

void CWidgetTimer::Start() {
    // Clears both paths, since the clock may have been held or released since the last start.
    Stop();
    if (ZUL_Clock_IsManual()) {
        m_stepped = true;
        m_deadline = ZUL_GetTimeTick64() + static_cast<uint64_t>(m_interval);
        CTimerFactory::Register(this);
        return;
    }
    if (m_qtTimer == nullptr) {
        m_qtTimer = new QTimer(this);
        connect(m_qtTimer, &QTimer::timeout, this, [this] {
            if (m_singleShot) {
                m_qtTimer->stop();
            }
            emit SignalTimeout();
        });
    }
    m_qtTimer->start(m_interval);
}

void CWidgetTimer::Stop() {
    if (m_stepped) {
        m_stepped = false;
        CTimerFactory::Unregister(this);
    }
    if (m_qtTimer != nullptr) {
        m_qtTimer->stop();
    }
}

bool CWidgetTimer::IsActive() const { return m_stepped || (m_qtTimer != nullptr && m_qtTimer->isActive()); }

void CWidgetTimer::SetInterval(int milliseconds) {
    m_interval = milliseconds < 0 ? 0 : milliseconds;
    if (IsActive()) {
        Start();
    }
}

void CWidgetTimer::FireStepped() {
    if (m_singleShot) {
        Stop();
    } else {
        // A zero interval fires once per step, not endlessly within one.
        const uint64_t period = m_interval > 0 ? static_cast<uint64_t>(m_interval) : 1;
        // Counted from the present tick, not the old deadline: with interval 100, a timer due at
        // 1000 but fired at 1250 is next due at 1350.
        m_deadline = ZUL_GetTimeTick64() + period;
        CTimerFactory::Register(this);
    }
    // Comes last, so a slot that stops or restarts the timer has the final word.
    emit SignalTimeout();
}

KELO_WIDGET_NS_END
