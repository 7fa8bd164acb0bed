/*
 * Pictures the player windows: a recorded clip under digital zoom, a recording played from a
 * device, a live preview dialog, and a narrow tool bar with its overflow pop-up. The first three
 * take the demo's first camera and return an empty pixmap without it; each starts its player, lets
 * it run for a while, grabs the screen and only then stops or closes it. The tool bar picture
 * needs no camera and is composed from widget grabs instead.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <string>

#include "MainView/CPreviewPlayBottom.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "ScreenWindows.h"
#include "playback/CBasePlayWnd.h"
#include "playback/CPlayWndBottom.h"
#include "playback/CPlayWndFrame.h"
#include "playback/CPlayerFrame.h"
#include "playback/CPreviewPlayDlg.h"
#include "playback/CRemotePlayWnd.h"
#include "simctl/SimSearchControl.h"

namespace {

// The window as it stands on the screen: the players draw their video into
// their native windows, past the toolkit's own painting.
QPixmap ScreenPlayerFromScreen(QWidget* window) { return GrabScreenWindow(window); }

// The demo recorder's first camera in its demo group.
Kelo7310::CHandle<Kelo7310::CStream> ScreenPlayerCamera(CScreenSite& site) {
    std::string error;
    // BuildDemoMaps has to succeed before the groups are looked at; on failure callers get an
    // empty handle, which they test with Empty().
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return Kelo7310::CHandle<Kelo7310::CStream>();
    }
    return site.Groups()[0]->GetStream(0);
}

void ScreenPlayerMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

// A clip of the demo camera in the local player, digital zoom on and a
// rectangle being dragged over the picture.
QPixmap PictureLocalPlayerZoom(CScreenSite& site) {
    Kelo7310::CHandle<Kelo7310::CStream> camera = ScreenPlayerCamera(site);
    if (camera.Empty()) {
        return QPixmap();
    }
    // The clip is made first: a live preview runs in this plain widget, whose winId() gives the
    // player a native window to draw into.
    QWidget live;
    live.resize(352, 288);
    live.move(900, 40);
    live.show();
    Kelo7310::CPreviewStream preview;
    preview.SetParem(camera);
    preview.StartPreview(static_cast<MOVRA_HWND>(live.winId()));
    SettleScreen(1500);
    // Recording starts once the preview has run for a second and a half and lasts about four
    // seconds. The path is asked for only after the stop and a further settle, and is kept in a
    // string of its own before the preview ends.
    preview.StartRecord();
    SettleScreen(4000);
    preview.GetRecord().StopRecord();
    SettleScreen(1500);
    const std::string clip = preview.GetRecord().GetCloseFilePath();
    preview.StopPreview();
    live.hide();

    CBasePlayWnd player(nullptr, true);
    player.move(40, 40);
    player.show();
    player.SetPlayFileName(clip);
    player.OnStartPlay();
    SettleScreen(1200);
    player.findChild<QAbstractButton*>("m_pBtnZoom")->click();
    CPlayWndFrame* area = player.GetPlayArea();
    // The press and the move span a rectangle of 160 by 130 pixels, from (90, 70) to (250, 200).
    // Without a release it is still being dragged in the picture.
    ScreenPlayerMouse(area, QEvent::MouseButtonPress, QPoint(90, 70), Qt::LeftButton);
    ScreenPlayerMouse(area, QEvent::MouseMove, QPoint(250, 200), Qt::LeftButton);
    SettleScreen(1200);
    QPixmap picture = ScreenPlayerFromScreen(&player);
    player.close();
    return picture;
}

// A recording of the demo recorder found by a file search, playing in the
// remote player.
QPixmap PictureRemotePlayer(CScreenSite& site) {
    Kelo7310::CHandle<Kelo7310::CStream> camera = ScreenPlayerCamera(site);
    if (camera.Empty() || site.Devices().empty()) {
        return QPixmap();
    }
    const QDateTime morning(QDate::currentDate(), QTime(8, 0, 0));
    const time_t begin = static_cast<time_t>(morning.toSecsSinceEpoch());
    simctl::SearchRecord recording;
    recording.begin = begin;
    recording.end = begin + 20;
    recording.fileName = "ch01_0800";
    recording.size = 20 * 1000;
    const Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
    const int channelNo = channel->GetChannelNo();
    // Both devices get the recording under the camera's channel number.
    for (const char* device : {"recorder", "cam-lobby"}) {
        simctl::SetRecordings(device, channelNo, {recording});
    }
    // The record starts out zeroed and the copy leaves the last byte alone, so the file name stays
    // terminated even if it fills the field.
    NET_DVR_FINDDATA_V30 record{};
    std::strncpy(record.sFileName, recording.fileName.c_str(), sizeof(record.sFileName) - 1);
    const QDate day = morning.date();
    // The start and stop times repeat the seeded recording as calendar fields, 08:00:00 to
    // 08:00:20 for begin to begin + 20. Name, times and size here must be changed together with
    // the recording above.
    record.struStartTime = {
        static_cast<DWORD>(day.year()), static_cast<DWORD>(day.month()), static_cast<DWORD>(day.day()), 8, 0, 0};
    record.struStopTime = {
        static_cast<DWORD>(day.year()), static_cast<DWORD>(day.month()), static_cast<DWORD>(day.day()), 8, 0, 20};
    record.dwFileSize = recording.size;

    CRemotePlayWnd player(nullptr);
    player.move(40, 40);
    player.show();
    player.SetParams(channel->GetHostDeviceUserID(), "", static_cast<unsigned>(-1), static_cast<unsigned>(-1),
                     static_cast<unsigned>(channelNo));
    player.SetPlaybackFile(record);
    player.OnStartPlay();
    SettleScreen(3500);
    // Called after the playing has run and followed by a short settle, so that what it changes is
    // on the screen before the grab.
    player.SetWndPlayedTime(true, true);
    SettleScreen(300);
    QPixmap picture = ScreenPlayerFromScreen(&player);
    player.OnStopPlay();
    return picture;
}

// The preview dialog of the demo camera, as the e-map opens it.
QPixmap PicturePreviewDialog(CScreenSite& site) {
    Kelo7310::CHandle<Kelo7310::CStream> camera = ScreenPlayerCamera(site);
    if (camera.Empty()) {
        return QPixmap();
    }
    CPreviewPlayDlg dialog(nullptr);
    dialog.move(40, 40);
    if (dialog.StartPreview(camera)) {
        dialog.ShowWnd();
    }
    SettleScreen(2500);
    QPixmap picture = ScreenPlayerFromScreen(&dialog);
    dialog.StopPreview();
    return picture;
}

// A play frame too narrow for its bar: the bar under it, and the pop-up of
// the buttons that did not fit, open.
QPixmap PictureToolBarPopup(CScreenSite& /*site*/) {
    QWidget host;
    host.setStyleSheet("background-color: rgb(43, 48, 54);");
    host.resize(420, 330);
    host.move(40, 40);
    // The frame and the bar are children of the host but live on the stack. Declared after it,
    // they are destroyed first and leave its child list; in the other order the host would delete
    // them itself.
    CPlayerFrame frame(&host);
    frame.setObjectName("screenFrame");
    frame.SetBorderColor(1);
    frame.setGeometry(10, 10, 200, 200);
    CPreviewPlayBottom bar(&host);
    // The bar lies one pixel inside the frame at either side: the frame covers x 10 to 209, the
    // bar 11 to 208.
    bar.setGeometry(11, 181, 198, CPlayWndBottom::kBarHeight);
    bar.SetPlayState(CPreviewPlayBottom::StatePreview, false);
    host.show();
    SettleScreen();
    bar.GetExtendButton()->click();
    SettleScreen();
    // The host's grab holds only its own widgets, so the pop-up, a window of its own, is painted
    // in afterwards.
    QPixmap picture = host.grab();
    QFrame* popup = bar.GetExtendPopup();
    if (popup->isVisible()) {
        QPainter painter(&picture);
        // The pop-up's screen position is turned into the host's coordinates: one at (60, 250)
        // over a host at (40, 40) is drawn at (20, 210). What reaches past the host's edge is cut
        // off.
        painter.drawPixmap(popup->pos() - host.mapToGlobal(QPoint(0, 0)), popup->grab());
    }
    return picture;
}
