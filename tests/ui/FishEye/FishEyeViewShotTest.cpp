/*
 * Plays a simulated fisheye camera into one native cell and lets a panorama and a PTZ view draw
 * into two more, both fed from the decoder port of that one preview. While they play, Qt painting
 * must be off in the two view cells and on in the round picture's cell. A frame is waited for
 * before correction is enabled on the port, and the views are stopped before the preview that
 * feeds them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <string>

#include "PreviewEx/CFishEyeControllerSoft.h"
#include "PreviewEx/CFishEyePTZCtrlStream.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "Public/CWidgetUpdatesSwitch.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

// A fisheye camera's round picture beside a panorama and a PTZ view of it,
// in real windows. With KELO_SHOT_DIR set the row is saved there as
// "fisheye-views.png"; the pictures show on a display of their own:
//   KELO_SHOT_DIR=shots QT_QPA_PLATFORM=xcb xvfb-run -a test_ui --gtest_filter='FishEyeViews*'
namespace kelo_fisheye_view_shot_test {

using Kelo7310::CFishEyeControllerSoft;

// Keeps the event loop turning for at least `ms`. processEvents() comes back early once nothing is
// pending, so the outer loop is what holds the time.
void ProcessEventsFor(uint64_t ms) {
    const uint64_t until = ZUL_GetTimeTick64() + ms;
    while (ZUL_GetTimeTick64() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST(FishEyeViews, APanoramaAndAPTZViewDrawBesideTheRoundPictureWithoutPaintingThemselves) {
    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(R"({ "devices": [ { "id": "hall", "address": "192.0.2.45",
        "password": "Hall1234", "serial": "SN-HALL", "deviceType": 31, "analogChannels": 1,
        "channels": [ { "number": 1, "name": "Hall", "fisheye": true } ] } ] })",
                                         &error))
        << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    ASSERT_TRUE(simctl::SetVideoFormat(0, 640, 640, 25));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.45", 8000, "admin", "Hall1234", &info);
    ASSERT_GE(login, 0);
    CWidgetUpdatesSwitch::Install();

    // The camera's own PTZ point, marked in its picture, where the PTZ view
    // looks.
    Kelo7310::PreviewLogical::CFishEyePTZCtrlStream cameraPtz;
    cameraPtz.SetStream(login, 1);
    ASSERT_TRUE(cameraPtz.SetPTZPos({0.35f, 0.4f}));

    QWidget host;
    host.resize(960, 340);
    auto* grid = new QGridLayout(&host);
    grid->setSpacing(4);
    grid->setContentsMargins(4, 4, 4, 4);
    QWidget* cells[3];
    const char* titles[] = {"Fisheye", "Panorama", "PTZ view"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(titles[i], &host), 0, i);
        cells[i] = new QWidget(&host);
        // A window handle of its own for each cell: winId() is what the preview and the views are
        // given to draw into.
        cells[i]->setAttribute(Qt::WA_NativeWindow);
        cells[i]->setMinimumSize(300, 300);
        grid->addWidget(cells[i], 1, i);
    }
    host.show();
    // Lets the shown window and its cells settle before their handles are passed on.
    QCoreApplication::processEvents();

    Kelo7310::CPreviewChannel round;
    ASSERT_TRUE(round.SetParams(login, 1, false));
    ASSERT_TRUE(round.StartPreview(static_cast<MOVRA_HWND>(cells[0]->winId())));
    const uint64_t deadline = ZUL_GetTimeTick64() + 15000;
    // Ends on the first frame or after 15 seconds; the assertion after the loop tells the two
    // apart.
    while (simctl::FramesShown(round.getPort()) == 0 && ZUL_GetTimeTick64() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_GT(simctl::FramesShown(round.getPort()), 0u);
    ASSERT_TRUE(Movra4_FEC_Enable(round.getPort()));

    // Declared after `round` and `host`, so a failed assertion, which returns at once, still
    // destroys the views before the preview and the windows they use.
    CFishEyeControllerSoft panorama;
    panorama.SetParam(MOVRA4_FEC_PANORAMA_OFFSET, 3, static_cast<MOVRA_HWND>(cells[1]->winId()), round.getPort());
    ASSERT_TRUE(panorama.StartPlay());
    CFishEyeControllerSoft ptz;
    ptz.SetParam(MOVRA4_FEC_PTZ, 3, static_cast<MOVRA_HWND>(cells[2]->winId()), round.getPort());
    ASSERT_TRUE(ptz.StartPlay());
    // The same point as `cameraPtz` was given: the mark in the round picture and the view's centre
    // agree only while both pairs of numbers match.
    ASSERT_TRUE(ptz.SetPTZPosition(0.35f, 0.4f));
    ASSERT_TRUE(ptz.SetPTZZoom(0.4f));
    ASSERT_TRUE(panorama.SetWideScanOffset(0.5f));
    EXPECT_FALSE(cells[1]->updatesEnabled()) << "the library draws there";
    EXPECT_FALSE(cells[2]->updatesEnabled());
    EXPECT_TRUE(cells[0]->updatesEnabled());

    const QByteArray folder = qgetenv("KELO_SHOT_DIR");
    if (!folder.isEmpty()) {
        // Frames for the picture alone: no check waits for them.
        ProcessEventsFor(800);
        QDir().mkpath(QString::fromLocal8Bit(folder));
        // Grabbed from the screen, since what the library draws by handle is not part of a
        // QWidget::grab().
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(host.winId());
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + "/fisheye-views.png"));
    }

    ASSERT_TRUE(ptz.StopPlay());
    ASSERT_TRUE(panorama.StopPlay());
    EXPECT_TRUE(cells[1]->updatesEnabled()) << "painting is back once the view goes";
    EXPECT_TRUE(cells[2]->updatesEnabled());
    round.StopPreview();
    Kelo7310::CWindowUpdatesSwitch::Install(nullptr);
    NET_DVR_Logout_V30(login);
    simctl::Reset();
}

}  // namespace kelo_fisheye_view_shot_test
