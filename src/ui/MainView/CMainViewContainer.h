#ifndef KELO_UI_MAINVIEW_CMAINVIEWCONTAINER_H
#define KELO_UI_MAINVIEW_CMAINVIEWCONTAINER_H

#include "Public/CSingleton.h"

#include <QDate>
#include <QPointer>
#include <QSet>

class CMainViewMulit;

// The owner of the four live-view pages (types 2, 16, 17, 18). Reached
// through Kelo7310::CSingleton<CMainViewContainer>; GUI thread only. It does
// not delete its pages: the page registry destroys every page at shut-down.
//
// So far it knows which pages are open and whether a cycle preview runs;
// play windows, layouts and PTZ come with the live view itself.
class CMainViewContainer {
public:
    enum SelectWindowMoveDirection {
        MoveUp = 0,
        MoveDown = 1,
        MoveLeft = 2,
        MoveRight = 3,
    };

    CMainViewContainer();
    ~CMainViewContainer() = default;
    CMainViewContainer(const CMainViewContainer&) = delete;
    CMainViewContainer& operator=(const CMainViewContainer&) = delete;

    // Null for any type but the four live-view types.
    CMainViewMulit* GetMainView(int type);
    bool OpenMainView(int type);
    void CloseMainView(int type);
    // False, with blocked set, while a cycle preview runs and the page is
    // not open yet: opening it would stop the cycles.
    bool CanOpenMainView(int type, bool& blocked) const;
    void StopAllCycle();
    void RestoreState() {}
    void SaveState() {}
    void SetCurrentDate(QDate) {}
    void SetMemNotEnoughStopPlay() {}
    void SetPtzControl(int, int, int, int) {}
    int MoveSelectPlayWndToNext(int, SelectWindowMoveDirection) { return -1; }

    // Marks a cycle preview as running on some page.
    void SetCycleRunning(bool running) { m_cycleRunning = running; }

private:
    static int IndexOfType(int type);

    QPointer<CMainViewMulit> m_views[4];
    QSet<int> m_open;
    bool m_cycleRunning = false;
};

#endif
