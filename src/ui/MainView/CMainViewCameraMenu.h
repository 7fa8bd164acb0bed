#ifndef KELO_UI_MAINVIEW_CMAINVIEWCAMERAMENU_H
#define KELO_UI_MAINVIEW_CMAINVIEWCAMERAMENU_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QPoint>
#include <QPointer>

#include <functional>

class ClientRestoreMgr;
class CMainViewFullScreen;
class CStreamStateWnd;
class QWidget;

// What the camera menus of a live-view page open: the camera's stream state,
// its configuration page and the device's time synchronisation. GUI thread
// only.
class CMainViewCameraMenu {
public:
    // `stateSpot` answers where the state window opens; `dialogs` parents
    // the messages.
    CMainViewCameraMenu(CMainViewFullScreen* fullScreen, ClientRestoreMgr* frames, std::function<QPoint()> stateSpot,
                        QWidget* dialogs);

    void SetStateWindow(CStreamStateWnd* window);
    void ShowState(const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void ShowStateOf(unsigned int streamKey);
    // The configuration page of the camera; a full-screen play area in the
    // same frame steps aside for it.
    void ShowConfigOf(unsigned int streamKey, int pageType);
    void SyncTimeOf(unsigned int streamKey);
    // The configuration page shows in the frame of the page of `pageType`.
    bool IsConfigInSameFrame(int pageType) const;

private:
    CMainViewFullScreen* m_fullScreen;
    ClientRestoreMgr* m_frames;
    std::function<QPoint()> m_stateSpot;
    QWidget* m_dialogs;
    QPointer<CStreamStateWnd> m_stateWindow;
};

#endif
