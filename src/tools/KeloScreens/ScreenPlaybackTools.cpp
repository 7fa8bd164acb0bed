/*
 * Pictures a page with one playing window, once with a zoom rectangle half drawn and once with the
 * window's context menu open. Both pictures build the page on the stack and hand it to the same
 * helper, which seeds a one-minute recording on the simulated devices, finds it through a remote
 * search and starts it in window 0. The grab has to come from the screen while the video plays, so
 * playing is stopped and the page closed only after the picture exists. A null window from the
 * helper ends either picture with an empty pixmap.
 */
#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include <string>
#include <vector>

#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackWnd.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

namespace {

// The page in one division with the demo's first camera playing a minute
// recorded this morning in window 0; null when the site has no camera.
CPlaybackWnd* ScreenPlayFirstCamera(CScreenSite& site, CPlayBackWidget& page) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return nullptr;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = site.Groups()[0]->GetStream(0);
    if (camera.Empty()) {
        return nullptr;
    }
    const time_t begin = static_cast<time_t>(QDateTime(QDate::currentDate(), QTime(8, 0, 0)).toSecsSinceEpoch());
    simctl::SearchRecord recording;
    recording.begin = begin;
    recording.end = begin + 60;
    recording.fileName = "ch01_0800";
    recording.size = 60 * 1000;
    const int channel = camera->GetChannelHandle()->GetChannelNo();
    // Every simulated device gets the same recording under the camera's channel number, so the
    // search below does not depend on which of them holds the camera.
    for (const std::string& device : simctl::DeviceIds()) {
        simctl::SetRecordings(device, channel, {recording});
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    // The model is added only when absent, so a second picture in the same run uses the one
    // already there.
    if (models->GetModel(CModelManager::kPlaybackGroupModel) == nullptr) {
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
    }
    page.resize(1000, 700);
    page.move(10, 10);
    page.show();
    page.OnOneCut();
    SettleScreen(600);
    CPlayBackWidgetPrivate* data = page.Private();
    auto* remote = new Kelo7310::CPlaybackRemote();
    data->SetPlaybackRemote(0, remote);
    CPlaybackWnd* window = data->m_vecPlaybackWnd[0];
    window->SetStream(camera);
    std::vector<Kelo7310::CPlaybackFile*> files;
    // The search runs an hour to either side of the start, 07:00 to 09:00 for the recording at
    // 08:00 to 08:01.
    remote->FindRocordFiles(files, static_cast<long>(begin - 3600), static_cast<long>(begin + 3600), 255,
                            Kelo7310::LockedType::All, std::string());
    // Key 0 is the index of the window and of its remote; the files are stored before OnPlay is
    // called.
    data->m_mapRecordFiles.insert(0u, files);
    window->OnPlay();
    SettleScreen(2500);
    return window;
}

// From the screen: the video and its overlay are the player's own native
// window, which a widget grab leaves out.
QPixmap ScreenPageFromScreen(QWidget* page) { return GrabScreenWindow(page); }

// Stops the page's playing and closes it; the picture taken before.
QPixmap ScreenClosePlaying(CPlayBackWidget& page, const QPixmap& picture) {
    page.OnStopAllPlayback();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

void ScreenVideoMouse(QWidget* frame, QEvent::Type type, QPoint at) {
    // A move names no button of its own and reports the left one as held, which is how Qt
    // describes a drag. sendEvent delivers at once, so the event can live on the stack.
    QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &event);
}

}  // namespace

// Digital zoom on in a playing window, a rectangle being dragged over the
// picture.
QPixmap PicturePlaybackZoom(CScreenSite& site) {
    CPlayBackWidget page(nullptr);
    CPlaybackWnd* window = ScreenPlayFirstCamera(site, page);
    if (window == nullptr) {
        return QPixmap();
    }
    window->OnDigitalZoom();
    QWidget* frame = window->RenderFrame();
    // No release follows the move, so the drag is still under way when the picture is taken. In a
    // 500 by 300 frame it runs from (100, 75) to (300, 200).
    ScreenVideoMouse(frame, QEvent::MouseButtonPress, QPoint(frame->width() / 5, frame->height() / 4));
    ScreenVideoMouse(frame, QEvent::MouseMove, QPoint(frame->width() * 3 / 5, frame->height() * 2 / 3));
    SettleScreen(1200);
    // The grab is an argument, so it is made before the helper stops the playing.
    return ScreenClosePlaying(page, ScreenPageFromScreen(&page));
}

// The context menu of a playing window.
QPixmap PicturePlaybackWndMenu(CScreenSite& site) {
    CPlayBackWidget page(nullptr);
    CPlaybackWnd* window = ScreenPlayFirstCamera(site, page);
    if (window == nullptr) {
        return QPixmap();
    }
    QWidget* frame = window->RenderFrame();
    const QPoint at = frame->mapToGlobal(QPoint(frame->width() / 3, frame->height() / 3));
    QPixmap picture;
    // The message and dialog hooks in force are passed on unchanged; only the menu hook is new.
    // popup() returns at once, which leaves the hook free to settle, grab and close the menu; the
    // null action means nothing was chosen.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      menu.popup(at);
                                      SettleScreen(600);
                                      picture = ScreenPageFromScreen(&page);
                                      menu.close();
                                      return nullptr;
                                  });
    window->OnRightMouseResponse(QPoint());
    return ScreenClosePlaying(page, picture);
}
