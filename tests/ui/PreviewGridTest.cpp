#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "PreviewEx/Preview/CPreviewChannel.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

// Live views drawn into real windows need the GUI application of the user
// interface's tests. With KELO_SHOT_DIR set, the grid is saved there as
// "live-grid-2x2.png"; the pictures show on a display of their own:
//   KELO_SHOT_DIR=shots QT_QPA_PLATFORM=xcb xvfb-run -a test_ui --gtest_filter='PreviewGrid*'
// (the offscreen platform of the test runs grabs an empty window).
namespace kelo_preview_grid_test {

TEST(PreviewGrid, FourWindowsOverTwoCamerasEachDrawTheirCamera) {
    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(R"({ "devices": [ { "id": "grid", "address": "192.0.2.40",
        "password": "Grid1234", "serial": "SN-GRID", "deviceType": 2201, "analogChannels": 2,
        "channels": [ { "number": 1, "name": "Lobby" }, { "number": 2, "name": "Gate", "ptz": true } ] } ] })",
                                         &error))
        << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    ASSERT_TRUE(simctl::SetVideoFormat(0, 640, 360, 25));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Grid1234", &info);
    ASSERT_GE(login, 0);

    QWidget host;
    host.resize(640, 360);
    auto* grid = new QGridLayout(&host);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> cells;
    for (int i = 0; i < 4; ++i) {
        auto* cell = new QWidget(&host);
        cell->setAttribute(Qt::WA_NativeWindow);
        cell->setMinimumSize(318, 178);
        grid->addWidget(cell, i / 2, i % 2);
        cells.push_back(cell);
    }
    host.show();
    QCoreApplication::processEvents();

    // Diagonals show the same camera: two connections, four windows.
    const unsigned channelOf[4] = {1, 2, 2, 1};
    std::vector<std::unique_ptr<Kelo7310::CPreviewChannel>> previews;
    for (int i = 0; i < 4; ++i) {
        previews.push_back(std::make_unique<Kelo7310::CPreviewChannel>());
        ASSERT_TRUE(previews.back()->SetParams(login, channelOf[i], false));
        ASSERT_TRUE(previews.back()->StartPreview(static_cast<MOVRA_HWND>(cells[static_cast<size_t>(i)]->winId())));
    }
    auto allShown = [&] {
        for (int i = 0; i < 4; ++i) {
            if (simctl::CameraShown(previews[static_cast<size_t>(i)]->getPort()) !=
                simctl::PictureIdentity("grid", static_cast<int>(channelOf[i]))) {
                return false;
            }
        }
        return true;
    };
    const uint64_t deadline = ZUL_GetTimeTick64() + 15000;
    while (!allShown() && ZUL_GetTimeTick64() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(allShown());
    EXPECT_EQ(simctl::LiveStreamCount(), 2);
    const QByteArray folder = qgetenv("KELO_SHOT_DIR");
    if (!folder.isEmpty()) {
        // A few frames more, so every window has drawn: only the picture
        // needs them, no check does.
        const uint64_t settle = ZUL_GetTimeTick64() + 500;
        while (ZUL_GetTimeTick64() < settle) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(host.winId());
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + "/live-grid-2x2.png"));
    }
    for (auto& preview : previews) {
        preview->StopPreview();
    }
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
    simctl::Reset();
}

}  // namespace kelo_preview_grid_test
