#include <QApplication>
#include <QDialog>
#include <QCursor>
#include <QDateTime>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>

#include "playback/CInterfaceSplitManager.h"
#include "PTZ/CPTZControlWnd.h"
#include "playback/CPlayBackSearch.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "ScreenLiveGrid.h"
#include "ScreenWindows.h"
#include "Zul.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"

namespace {

// Drops what the tree drags from `index` onto the window, as the operator's
// drag would.
void DropFromTree(CMainviewGroupView* tree, const QModelIndex& index, CPreviewPlayWnd* window) {
    QPixmap pixmap;
    QMimeData* mime = tree->CreateDragData(index, pixmap);
    if (mime == nullptr) {
        return;
    }
    CPreviewPlayWnd::SetDragHooks([tree](const QDropEvent&) { return tree; }, nullptr);
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    CPreviewPlayWnd::SetDragHooks(nullptr, nullptr);
    delete mime;
}

}  // namespace

// "Recorder 8CH" dropped as a group, then eight cameras of "Recorder 16CH"
// dropped one by one into the rest of "4x4-16".
QPixmap PictureLiveGridDragged(CScreenSite& site) {
    return PictureLiveGridPlaying(site, [](CMainViewMulit* page, CMainviewGroupView* tree) {
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        DropFromTree(tree, LiveGridGroupRow(tree, "Recorder 8CH"), windows[0]);
        SettleScreen(300);
        page->SetLayoutType(CInterfaceSplitManager::Split4x4_16);
        const QModelIndex bays = LiveGridGroupRow(tree, "Recorder 16CH");
        for (int i = 0; i < 8; ++i) {
            DropFromTree(tree, tree->model()->index(i, 0, bays), windows[8 + i]);
        }
        page->SetSelectedPlayWnd(windows[9], true);
    });
}

// "Gate PTZ" in the first window with the PTZ panel open beside it.
QPixmap PictureLiveGridPtz(CScreenSite& site) {
    return PictureLiveGridPlaying(site, [](CMainViewMulit* page, CMainviewGroupView* tree) {
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Gate PTZ")), windows[0]);
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Lobby")), windows[1]);
        SettleScreen(300);
        windows[0]->ShowPTZ();
    });
}

// "Lobby" replayed in place: its last hour recorded with two tags, the
// time line and the calendar of the bottom bar.
QPixmap PictureLiveGridPlayback(CScreenSite& site) {
    const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
    simctl::SearchRecord record;
    record.begin = now - 3 * 3600;
    record.end = now;
    record.fileName = "ch01_lobby";
    record.size = 3 * 3600 * 1000;
    simctl::SetRecordings("cam-lobby", 1, {record});
    simctl::RecordTag door;
    door.time = now - 2 * 3600;
    door.name = "door";
    simctl::RecordTag van;
    van.time = now - 40 * 60;
    van.name = "van";
    simctl::SetRecordTags("cam-lobby", 1, {door, van});
    return PictureLiveGridPlaying(site, [](CMainViewMulit* page, CMainviewGroupView* tree) {
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Lobby")), windows[0]);
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Yard PTZ")), windows[1]);
        SettleScreenUntil([&] { return windows[0]->IsPreviewing(); });
        page->SetSelectedPlayWnd(windows[0], true);
        windows[0]->SwitchState();
        SettleScreenUntil([&] { return windows[0]->IsPlaybacking(); });
        SettleScreen(1500);
    });
}

// The live menu of a playing window, open where the operator clicked.
QPixmap PictureLiveGridMenu(CScreenSite& site) {
    QPointer<QMenu> shown;
    QPixmap picture = PictureLiveGridPlaying(site, [&shown](CMainViewMulit* page, CMainviewGroupView* tree) {
        const QVector<CPreviewPlayWnd*> windows = page->GetAllPlayWnd();
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Lobby")), windows[0]);
        DropFromTree(tree, tree->model()->index(0, 0, LiveGridGroupRow(tree, "Gate PTZ")), windows[1]);
        SettleScreenUntil([&] { return windows[1]->IsPreviewing(); });
        SettleScreen(300);
        // The menu stays open for the picture instead of running modally.
        CModalSeam::ScopedHooks menus(
            CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); },
            [&shown](QMenu& menu, const QPoint& at) -> QAction* {
                menu.popup(at);
                shown = &menu;
                return nullptr;
            });
        QCursor::setPos(windows[1]->mapToGlobal(QPoint(120, 80)));
        windows[1]->ShowMenu(QPoint());
    });
    if (shown != nullptr) {
        shown->hide();
    }
    return picture;
}
