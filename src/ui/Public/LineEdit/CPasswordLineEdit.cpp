#include "Public/LineEdit/CPasswordLineEdit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

KELO_WIDGET_NS_BEGIN

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : QLineEdit(parent) { setEchoMode(QLineEdit::Password); }

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) ||
        event->matches(QKeySequence::Cut)) {
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CPasswordLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    if constexpr (!kKeloLibraryBuild) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QString name = actions[i]->objectName();
        if (name == QLatin1String("edit-cut") && i > 0 && actions[i - 1]->isSeparator()) {
            menu->removeAction(actions[i - 1]);
        }
        if (name == QLatin1String("edit-cut") || name == QLatin1String("edit-copy") ||
            name == QLatin1String("edit-paste")) {
            menu->removeAction(actions[i]);
        }
    }
    menu->popup(event->globalPos());
}

KELO_WIDGET_NS_END
