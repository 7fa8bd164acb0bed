#include <QCoreApplication>
#include <QDialog>
#include <QDir>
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
#include "ipc/CImportExportIPCConfig.h"
#include "simctl/SimControl.h"

namespace {

constexpr int kIpcListShotMaintenance = 3;

void IpcListShotPath(QDialog& dialog, const char* box, const QString& path) {
    if (auto* combo = dialog.findChild<YKConfig::CPathComboBox*>(QString::fromLatin1(box))) {
        combo->ClearAll();
        combo->addItem(path);
        combo->setCurrentIndex(0);
    }
}

void IpcListShotPress(QDialog& dialog, const char* button) {
    if (auto* push = dialog.findChild<QPushButton*>(QString::fromLatin1(button))) {
        push->click();
    }
}

}  // namespace

// The IP camera list dialog over the demo recorder's maintenance page, after
// an export of the recorder's list and the import of that same file, each
// run to its end on the held clock.
QPixmap PictureIpcImportExport() {
    QTemporaryDir folder;
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr || !folder.isValid()) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(kIpcListShotMaintenance, 0);
    DeviceWindowShot::Settle();
    const QString list = QDir(folder.path()).filePath(QStringLiteral("ipc-list.xls"));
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
            if (dynamic_cast<YKConfig::CImportExportIPCConfig*>(&dialog) == nullptr) {
                return int(QDialog::Rejected);
            }
            DeviceWindowShot::ShowOver(*window, dialog);
            IpcListShotPath(dialog, "m_pcomboBox_Export", list);
            IpcListShotPress(dialog, "m_ppushButton_Export");
            IpcListShotPath(dialog, "m_pcomboBox_Import", list);
            IpcListShotPress(dialog, "m_ppushButton_Import");
            DeviceWindowShot::Settle();
            picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
            dialog.hide();
            return int(QDialog::Rejected);
        });
    if (auto* button = window->findChild<QPushButton*>(QStringLiteral("m_pImportExportIPCConfigBtn"))) {
        button->click();
    }
    ZUL_Clock_UseReal();
    return picture;
}
