#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <functional>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "CWarnDlg.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "RAID.h"
#include "Zul.h"
#include "request/CCapabilityApp.h"
#include "simctl/SimRaidControl.h"
#include "storage/CArrayQuickConfigDlg.h"
#include "storage/CCreateArrayDlg.h"

namespace {

constexpr int kQuickShotDiskList = 42;

// The array dialog `run` builds over the demo storage server's window as
// the RAID page builds it (the hub, the page's RAID document and disk
// list), pictured over the window once `ready` has prepared it; questions
// are confirmed, boxes closed, and the dialog is left with Cancel.
QPixmap RaidArrayDialogShot(
    const std::function<void(YKConfig::CDevConfigUnify*, YKConfig::RAID&, tagNET_DVR_PHY_DISK_LIST&, QWidget*)>& run,
    const std::function<void(QDialog&)>& ready) {
    DeviceWindowShot shot("192.0.2.50");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    DeviceWindowShot::Settle();
    YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
    YKConfig::RAID raid;
    unsigned int error = 0;
    tagNET_DVR_PHY_DISK_LIST disks;
    std::memset(&disks, 0, sizeof(disks));
    if (hub == nullptr || !YKConfig::CCapabilityApp::GetDeviceRAIDParam(raid, error, hub->GetUserID()) ||
        hub->GetConfig(kQuickShotDiskList, &disks, 1) == 0) {
        return QPixmap();
    }
    QPixmap picture;
    QDialog* shown = nullptr;
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [&](QDialog& dialog) {
                                                if (dynamic_cast<YKConfig::CWarnDlg*>(&dialog) != nullptr) {
                                                    return 1;
                                                }
                                                if (shown != nullptr) {
                                                    return int(QDialog::Rejected);
                                                }
                                                shown = &dialog;
                                                DeviceWindowShot::ShowOver(*window, dialog);
                                                ready(dialog);
                                                DeviceWindowShot::Settle();
                                                picture =
                                                    DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
                                                dialog.hide();
                                                return int(QDialog::Rejected);
                                            });
    run(hub, raid, disks, window);
    return picture;
}

}  // namespace

// The quick configuration of the demo storage server's free disks, 40 %
// through the device's run on the held clock.
QPixmap PictureRaidQuickConfig() {
    // A run ending in failure builds nothing, so the free disks stay free
    // for the pictures after this one.
    simctl::SetFastConfigOutcome("storage", 500);
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    const QPixmap picture = RaidArrayDialogShot(
        [](YKConfig::CDevConfigUnify* hub, YKConfig::RAID& raid, tagNET_DVR_PHY_DISK_LIST&, QWidget* window) {
            YKConfig::CArrayQuickConfigDlg dialog(hub->GetRaidOperatorPtr(), &raid, window);
            dialog.SetTitle(QObject::tr("Quick Config"));
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("m_pNameEdit"));
            auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
            if (name == nullptr || apply == nullptr) {
                return;
            }
            name->setText(QStringLiteral("Array2"));
            apply->click();
            YKConfig::CTimerFactory::AdvanceClock(4000);
        });
    ZUL_Clock_UseReal();
    simctl::SetFastConfigOutcome("storage", 100);
    return picture;
}

// The create array dialog over the demo storage server: its three free
// disks ticked for a RAID5 and the capacity the device computed for them.
QPixmap PictureRaidCreate() {
    return RaidArrayDialogShot(
        [](YKConfig::CDevConfigUnify* hub, YKConfig::RAID& raid, tagNET_DVR_PHY_DISK_LIST& disks, QWidget* window) {
            YKConfig::CCreateArrayDlg dialog(hub, 0x1FF, &disks, &raid, window);
            dialog.SetTitle(QObject::tr("Create Array"));
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("m_pNameEdit"));
            auto* levels = dialog.findChild<QComboBox*>(QStringLiteral("m_pTypeCmb"));
            auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("m_pDiskList"));
            if (name == nullptr || levels == nullptr || table == nullptr) {
                return;
            }
            name->setText(QStringLiteral("Array2"));
            levels->setCurrentIndex(std::max(0, levels->findText(QStringLiteral("RAID5"))));
            for (int row = 0; row < table->GetRowCount(); ++row) {
                table->SetCheckState(row, 0, true);
            }
        });
}
