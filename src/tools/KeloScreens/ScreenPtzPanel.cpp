/*
 * Pictures the PTZ panel next to live video of the demo's PTZ camera. The camera is first prepared
 * through direct SDK calls, with two presets and a route between them; then the panel, bound to
 * the running preview, recalls a preset and pans by a held button. The picture waits for frames
 * shown after the move and is taken from the screen area that covers both windows. The panel keeps
 * a pointer to the preview, so it is closed before the preview stops.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

#include <memory>
#include <vector>

#include "PTZ/CPTZControlWnd.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "simctl/SimPlayerControl.h"

using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// The group is found by its exact name among those BuildDemoMaps has set up, so it can be asked
// for only after that call. The first group of that name decides: if it has no camera the handle
// is empty, as it is when no group matches.
CHandle<CStream> GateCamera() {
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
    for (const auto& group : groups) {
        if (group->GetName() == "Gate PTZ") {
            std::vector<CHandle<CStream>> cameras;
            group->GetAllStreams(cameras);
            return cameras.empty() ? CHandle<CStream>() : cameras.front();
        }
    }
    return CHandle<CStream>();
}

// Sends one half of a click, so that the caller can hold the button between press and release. The
// held buttons are those after the event: left for a press, none for a release.
void Click(QWidget* button, QEvent::Type type) {
    QMouseEvent event(type, QPointF(4, 4), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
}

}  // namespace

// The PTZ panel bound to the demo's PTZ camera beside its picture: the
// camera went to a preset and was then panned by a held button; the patrol
// tab shows the route the camera holds.
QPixmap PicturePtzPanel(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        qWarning("%s", error.c_str());
        return QPixmap();
    }
    const CHandle<CStream> camera = GateCamera();
    if (camera.Empty()) {
        qWarning("no PTZ camera in the demo");
        return QPixmap();
    }
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    host.setStyleSheet(QStringLiteral("background:#1f252b;"));
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* video = new QWidget(&host);
    // The video widget needs a native window of its own, because the preview draws into the handle
    // that winId() returns.
    video->setAttribute(Qt::WA_NativeWindow);
    video->setFixedSize(480, 270);
    layout->addWidget(video);
    host.move(0, 0);
    host.show();
    SettleScreen(200);

    Kelo7310::CPreviewStream preview;
    preview.SetParem(camera);
    const bool previewing = preview.StartPreview(static_cast<MOVRA_HWND>(video->winId()));
    SettleScreen(800);

    // The camera's presets and its first route, as an installer left them.
    const CHandle<Kelo7310::CDevice> device =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(camera->GetChannelHandle());
    const LONG login = device->GetUserID();
    const LONG channel = camera->GetChannelHandle()->GetChannelNo();
    // Preset 1 is stored where the camera stands and preset 2 after a tilt up; 0 starts a move and
    // 1 stops it. The zoom afterwards takes the camera away from preset 2, so recalling it later
    // is a visible move.
    NET_DVR_PTZPreset_Other(login, channel, SET_PRESET, 1);
    NET_DVR_PTZControlWithSpeed_Other(login, channel, TILT_UP, 0, 4);
    NET_DVR_PTZControlWithSpeed_Other(login, channel, TILT_UP, 1, 4);
    NET_DVR_PTZPreset_Other(login, channel, SET_PRESET, 2);
    NET_DVR_PTZControlWithSpeed_Other(login, channel, ZOOM_IN, 0, 7);
    NET_DVR_PTZControlWithSpeed_Other(login, channel, ZOOM_IN, 1, 7);
    const BYTE points[][3] = {{1, 5, 20}, {2, 8, 20}};
    // Route points count from 1, hence i + 1. Each row holds preset, dwell and speed: point 1 goes
    // to preset 1 with dwell 5 and speed 20.
    for (BYTE i = 0; i < 2; ++i) {
        NET_DVR_PTZCruise_Other(login, channel, FILL_PRE_SEQ, 1, i + 1, points[i][0]);
        NET_DVR_PTZCruise_Other(login, channel, SET_SEQ_DWELL, 1, i + 1, points[i][1]);
        NET_DVR_PTZCruise_Other(login, channel, SET_SEQ_SPEED, 1, i + 1, points[i][2]);
    }

    // Declared after the host and the preview, the panel is destroyed before both.
    CPTZControlWnd panel(&host, PTZTYPE_STREAM);
    panel.setFixedSize(205, 390);
    panel.SetControlHandle(&preview);
    panel.move(host.mapToGlobal(QPoint(video->width() + 16, 8)));
    panel.show();
    // The host grows to leave 8 pixels around the panel: 480 + 16 + 205 + 8 = 709 wide, and 8 +
    // 390 + 8 = 406 high.
    host.resize(video->width() + 16 + panel.width() + 8, 406);
    SettleScreen(300);

    panel.CallPreset(2);
    auto* right = panel.findChild<QPushButton*>(QStringLiteral("m_pBtnRight"));
    // The pan lasts as long as the button is down, about 300 ms here.
    Click(right, QEvent::MouseButtonPress);
    SettleScreen(300);
    Click(right, QEvent::MouseButtonRelease);
    auto* tabs = panel.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    tabs->setCurrentWidget(panel.findChild<QWidget*>(QStringLiteral("m_pTabCruise")));
    // The picture shows a move with the frames the camera sends after it:
    // wait for some seconds of them, however far a slow machine lags. A
    // preview that did not start sends none.
    const uint64_t framesBefore = simctl::FramesShown(preview.getPort());
    // The count starts after the moves: with 40 frames shown by then, the wait ends at 190.
    SettleScreenUntil([&] { return !previewing || simctl::FramesShown(preview.getPort()) >= framesBefore + 150; });
    SettleScreen(300);

    // The host was moved to (0, 0) without a frame, so this rectangle is exactly its place on the
    // screen.
    const QPixmap picture = GrabScreenArea(QRect(0, 0, host.width(), host.height()), {&host});
    panel.ClosePtzWnd();
    preview.StopPreview();
    SettleScreen(200);
    return picture;
}
