/*
 * Hides a pop-up that lost activation, after telling the nearest ancestor that implements
 * IPopWndOwner.
 */
#include "MainView/PopWndDeactivation.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "MainView/IPopWndOwner.h"

bool HidePopWndOnDeactivation(QWidget* popup, QEvent* event) {
    if (event->type() != QEvent::ActivationChange || popup->isActiveWindow()) {
        return false;
    }
    QWidget* button = popup->parentWidget();
    // rect() is in the button's own coordinates, so the global pointer is mapped first. Without a
    // parent the pop-up stays shown.
    if (button == nullptr || button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
        return true;
    }
    // The nearest page the pop-up's button stands on; only the live-view
    // page owns pop-ups.
    for (QWidget* ancestor = button; ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* owner = dynamic_cast<IPopWndOwner*>(ancestor)) {
            owner->PopWndHided();
            break;
        }
    }
    popup->hide();
    return true;
}
