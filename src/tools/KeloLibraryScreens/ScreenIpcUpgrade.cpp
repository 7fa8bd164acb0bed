#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Zul.h"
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
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks(
        [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        },
        [&](QDialog& dialog) {
            if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) != nullptr) {
                for (int step = 0; step < 100 && dialog.result() != QDialog::Accepted; ++step) {
                    simctl::WaitIdle();
                    YKConfig::CTimerFactory::AdvanceClock(100);
                    simctl::WaitIdle();
                    QCoreApplication::processEvents();
                }
                return dialog.result();
            }
            if (dynamic_cast<YKConfig::CIPCUpgrade*>(&dialog) == nullptr) {
                return int(QDialog::Rejected);
            }
            DeviceWindowShot::ShowOver(*window, dialog);
            if (auto* combo = dialog.findChild<YKConfig::CPathComboBox*>(QStringLiteral("m_pcomboBox_Updatefile"))) {
                combo->ClearAll();
                combo->addItem(firmware);
                combo->setCurrentIndex(0);
            }
            if (auto* push = dialog.findChild<QPushButton*>(QStringLiteral("m_ppushButton_Update"))) {
                push->click();
            }
            DeviceWindowShot::Settle();
            picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
            dialog.hide();
            return int(QDialog::Rejected);
        });
    if (auto* button = window->findChild<QPushButton*>(QStringLiteral("m_pIPCUpgradeBtn"))) {
        button->click();
    }
    ZUL_Clock_UseReal();
    simctl::RestoreConnection("cam-fisheye");
    return picture;
}
