#ifndef KELO_UI_PLAYBACK_CPLAYTOOLBARMGR_H
#define KELO_UI_PLAYBACK_CPLAYTOOLBARMGR_H

#include <QVector>

class QWidget;

// Every bottom tool bar of the process, so that at most one of them is on
// screen: showing one hides the others. GUI thread only.
class CPlayToolBarMgr {
public:
    static CPlayToolBarMgr s_instance;

    void AddPlayToolBar(QWidget* bar);
    void RemovePlayToolBar(QWidget* bar);
    // Shows `bar` when it is explicitly hidden and hides every other visible
    // bar.
    void ShowToolBar(QWidget* bar);

    const QVector<QWidget*>& GetToolBars() const { return m_toolBars; }

private:
    QVector<QWidget*> m_toolBars;
};

#endif
