/*
 * Adds enter and leave signals to the push button, emitted before the base class handles the
 * event, and widens the area that takes clicks.
 */
#include "Public/Button/CPushButton.h"

KELO_WIDGET_NS_BEGIN

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent) {}

void CPushButton::enterEvent(QEvent* event) {
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event) {
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

// Bypasses QPushButton's own test for the QAbstractButton one, which accepts points inside rect().
bool CPushButton::hitButton(const QPoint& pos) const { return QAbstractButton::hitButton(pos); }

KELO_WIDGET_NS_END
