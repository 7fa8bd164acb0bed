#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

#include "CScreenSite.h"
#include "FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "Public/KeloUtility.h"
#include "ScreenWindows.h"
#include "simctl/SimPlayerControl.h"

// The demo's fisheye camera expanded as "CELL_R_4Q", with the settings
// shipped beside the program: a panorama and three PTZ views of different
// parts of the round picture.
QPixmap PictureFishEye(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        std::fprintf(stderr, "fisheye: %s\n", error.c_str());
        return QPixmap();
    }
    Kelo7310::CHandle<Kelo7310::CDevice> camera;
    for (const auto& device : site.Devices()) {
        if (device->GetName() == "Hall Fisheye") {
            camera = device;
        }
    }
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
    if (!camera.Empty()) {
        camera->GetAllChannels(channels);
    }
    if (channels.empty()) {
        std::fprintf(stderr, "fisheye: no fisheye camera in the demo\n");
        return QPixmap();
    }
    // The site's folder stands for the program's: the settings shipped
    // beside the program go there.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/default.ini"),
                QString::fromStdString(Kelo7310::GetCurExeDir()) + QStringLiteral("default.ini"));

    QWidget live;
    live.setAttribute(Qt::WA_NativeWindow);
    live.resize(320, 320);
    live.move(900, 600);
    live.show();
    Kelo7310::CPreviewChannel preview;
    preview.SetParams(camera->GetUserID(), channels.front()->GetChannelNo(), false);
    preview.StartPreview(static_cast<MOVRA_HWND>(live.winId()));
    QElapsedTimer waited;
    waited.start();
    while (simctl::FramesShown(preview.getPort()) == 0 && waited.elapsed() < 8000) {
        SettleScreen(100);
    }

    if (simctl::FramesShown(preview.getPort()) == 0) {
        std::fprintf(stderr, "fisheye: the camera shows no picture\n");
    }
    QPixmap picture;
    {
        QWidget bar;
        FishEyeDialog dialog(nullptr, false);
        dialog.setProperty("camera_name", QStringLiteral("192.0.2.24_") +
                                              QString::fromStdString(channels.front()->GetName()));
        dialog.setControlObject(QStringLiteral("preview"), &bar, &live);
        dialog.setFishEyeMainPort(preview.getPort(), camera->GetUserID(), channels.front()->GetLSH(),
                                  static_cast<unsigned>(channels.front()->GetChannelNo()));
        dialog.startFishEye();
        dialog.move(0, 0);
        dialog.show();
        SettleScreen(300);
        if (auto* mode = dialog.findChild<QToolButton*>(QStringLiteral("CELL_R_4Q"))) {
            mode->click();
        }
        SettleScreen(1500);
        // The views are drawn into native windows of their own, which only
        // the screen shows.
        picture = QGuiApplication::primaryScreen()->grabWindow(dialog.winId());
        dialog.hide();
    }
    preview.StopPreview();
    return picture;
}
