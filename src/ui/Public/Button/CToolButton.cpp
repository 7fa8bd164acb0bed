/*
 * Swallows mouse presses and releases while a single-shot timer runs, provided the interval is
 * enabled; keyboard activation does not pass through these handlers.
 */
#include "Public/Button/CToolButton.h"

#include <QMouseEvent>

#include "Public/Base/CTimerFactory.h"

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent), m_timer(CTimerFactory::Create(this)) {
    m_timer->SetSingleShot(true);
}

void CToolButton::mousePressEvent(QMouseEvent* event) {
    if (m_intervalEnabled && m_timer->IsActive()) {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (m_intervalEnabled && m_timer->IsActive()) {
        event->ignore();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
    // The base handler has already emitted clicked, so the interval starts after directly
    // connected slots have returned.
    if (m_intervalEnabled && event->isAccepted()) {
        m_timer->Start(m_interval);
    }
}
