#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "image/CUploadLogo.h"

namespace {

constexpr const char* kRoiShotCamera = "192.0.2.22";

}  // namespace

// The gate PTZ camera's region-of-interest page: its fresh area "Door"
// drawn on the live video, the area list of four over two views and the PTZ
// pad below. Taken from the screen, where the player's window is.
QPixmap PictureRoiPage() {
    DeviceWindowShot shot(kRoiShotCamera);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(6, 16);
    return shot.ScreenAfterVideo();
}

// The logo upload dialog over the same camera's window after a 64 x 64
// logo went up: the path chosen and the size the camera reports.
QPixmap PictureLogoUpload() {
    DeviceWindowShot shot(kRoiShotCamera);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("company-logo.bmp"));
    QImage logo(64, 64, QImage::Format_RGB888);
    logo.fill(QColor(20, 70, 140));
    QPainter painter(&logo);
    painter.setPen(Qt::white);
    painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("K"));
    painter.end();
    logo.save(path, "BMP");

    YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
    NET_DVR_LOGO_OVERLAYCFG setting{};
    hub->GetConfig(8224, 1, &setting, 0);
    YKConfig::CUploadLogo dialog(window);
    dialog.SetTitle(YKConfig::CUploadLogo::tr("Upload Logo"));
    dialog.SetChannelInfo(hub, 1);
    dialog.InitLogoInfo(setting);
    if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBoxUpdatefile"))) {
        combo->addItem(path);
        combo->setToolTip(path);
    }
    {
        // The success box is answered; the picture is of the dialog.
        YKConfig::CModalSeam::ScopedHooks answered([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                                      QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                                   [](QDialog&) { return int(QDialog::Accepted); });
        dialog.show();
        dialog.OnUploadLogo();
    }
    return WithCaption(GrabShown(&dialog), dialog.windowTitle());
}
