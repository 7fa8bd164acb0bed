#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "HeldClockDialogShot.h"
#include "LibraryScreens.h"
#include "ipc/CIPCUpgrade.h"
#include "simctl/SimControl.h"

namespace {

constexpr int kIpcUpgradeShotMaintenance = 3;

}  // namespace

// The IP camera upgrade over the demo recorder's maintenance page, after an
// upgrade of its four cameras with one of them cut off, run to its end on
// the held clock.
QPixmap PictureIpcUpgrade() {
    QTemporaryDir folder;
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr || !folder.isValid()) {
        return QPixmap();
    }
    const QString firmware = QDir(folder.path()).filePath(QStringLiteral("camera-firmware.dav"));
    QFile file(firmware);
    if (!file.open(QIODevice::WriteOnly)) {
        return QPixmap();
    }
    file.write("firmware");
    file.close();
    simctl::DropConnection("cam-fisheye");
    window->move(20, 20);
    shot.Click(kIpcUpgradeShotMaintenance, 0);
    DeviceWindowShot::Settle();
    const QPixmap picture = HeldClockDialogShot::Grab(
        *window, "m_pIPCUpgradeBtn",
        [](QDialog& dialog) { return dynamic_cast<YKConfig::CIPCUpgrade*>(&dialog) != nullptr; },
        [&](QDialog& dialog) {
            HeldClockDialogShot::SetPath(dialog, "m_pcomboBox_Updatefile", firmware);
            HeldClockDialogShot::Press(dialog, "m_ppushButton_Update");
        });
    simctl::RestoreConnection("cam-fisheye");
    return picture;
}
