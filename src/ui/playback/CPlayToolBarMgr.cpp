#include "playback/CPlayToolBarMgr.h"

#include <QWidget>

CPlayToolBarMgr CPlayToolBarMgr::s_instance;

void CPlayToolBarMgr::AddPlayToolBar(QWidget* bar) {
    if (bar != nullptr && !m_toolBars.contains(bar)) {
        m_toolBars.append(bar);
    }
}

void CPlayToolBarMgr::RemovePlayToolBar(QWidget* bar) { m_toolBars.removeOne(bar); }

void CPlayToolBarMgr::ShowToolBar(QWidget* bar) {
    // A bar hidden here may unregister itself from its hide handling; walk a
    // copy.
    const QVector<QWidget*> bars = m_toolBars;
    for (QWidget* each : bars) {
        if (each == bar) {
            if (each->isHidden()) {
                each->show();
            }
        } else if (m_toolBars.contains(each) && each->isVisible()) {
            each->hide();
        }
    }
}
