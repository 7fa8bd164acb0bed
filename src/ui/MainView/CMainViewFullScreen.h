#ifndef KELO_UI_MAINVIEW_CMAINVIEWFULLSCREEN_H
#define KELO_UI_MAINVIEW_CMAINVIEWFULLSCREEN_H

#include <QPointer>

class ClientRestoreMgr;
class CMainViewGrid;
class QFrame;
class QGridLayout;
class QWidget;

// The play area taken out of its page onto the screen alone, and put back.
// The main-window frame that shows the page is hidden meanwhile. GUI thread
// only.
class CMainViewFullScreen {
public:
    // `slot` is the page widget and `layout` its layout the area lives in.
    CMainViewFullScreen(QFrame* area, QWidget* slot, QGridLayout* layout, CMainViewGrid* grid,
                        ClientRestoreMgr* frames);

    bool IsFullScreen() const { return m_fullScreen; }
    void Toggle(int frameType, QWidget* ptzPanel);
    // Onto the screen the page's window is on; nothing when no frame shows
    // the page of `frameType`. A PTZ panel shown stays shown.
    void Enter(int frameType, QWidget* ptzPanel);
    void Exit();

private:
    QFrame* m_area;
    QWidget* m_slot;
    QGridLayout* m_layout;
    CMainViewGrid* m_grid;
    ClientRestoreMgr* m_frames;
    bool m_fullScreen = false;
    QPointer<QWidget> m_hiddenFrame;
};

#endif
