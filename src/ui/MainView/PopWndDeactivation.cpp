#include "MainView/PopWndDeactivation.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

#include "MainView/CMainViewMulit.h"

bool HidePopWndOnDeactivation(QWidget* popup, QEvent* event) {
    if (event->type() != QEvent::ActivationChange || popup->isActiveWindow()) {
        return false;
    }
    QWidget* button = popup->parentWidget();
    if (button == nullptr || button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
        return true;
    }
    // Exactly the page: a class derived from it is some other view.
    for (QWidget* ancestor = button; ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (qstrcmp(ancestor->metaObject()->className(), CMainViewMulit::staticMetaObject.className()) == 0) {
            static_cast<CMainViewMulit*>(ancestor)->PopWndHided();
            break;
        }
    }
    popup->hide();
    return true;
}
