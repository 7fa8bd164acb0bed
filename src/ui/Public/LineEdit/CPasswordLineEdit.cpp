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
    // The standard entries are known by their texts, translated in the
    // toolkit's own context, before the shortcut that follows a tab.
    const QString cut = QLineEdit::tr("Cu&t");
    const QString copy = QLineEdit::tr("&Copy");
    const QString paste = QLineEdit::tr("&Paste");
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        const QString entry = actions[i]->text().section(QLatin1Char('\t'), 0, 0);
        if (entry == cut && i > 0 && actions[i - 1]->isSeparator()) {
            menu->removeAction(actions[i - 1]);
        }
        if (entry == cut || entry == copy || entry == paste) {
            menu->removeAction(actions[i]);
        }
    }
    menu->popup(event->globalPos());
}

KELO_WIDGET_NS_END
