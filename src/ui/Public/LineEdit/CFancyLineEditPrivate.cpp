#include "Public/LineEdit/CFancyLineEditPrivate.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>

#include "Public/Button/CIconButton.h"

CFancyLineEditPrivate::CFancyLineEditPrivate(QLineEdit* parent) : QObject(parent), m_lineEdit(parent) {
    for (CIconButton*& button : m_iconButton) {
        button = new CIconButton(parent);
        button->installEventFilter(this);
        button->hide();
        button->SetAutoHide(false);
    }
}

bool CFancyLineEditPrivate::eventFilter(QObject* watched, QEvent* event) {
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (watched == m_iconButton[i]) {
            side = i;
        }
    }
    if (side < 0 || event->type() != QEvent::FocusIn || !m_menuTabFocusTrigger[side] || m_menu[side] == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    m_lineEdit->setFocus();
    m_menu[side]->popup(m_iconButton[side]->mapToGlobal(m_iconButton[side]->rect().center()));
    return true;
}
