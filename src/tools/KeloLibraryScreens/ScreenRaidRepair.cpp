#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "RAID.h"
#include "RaidOperator.h"
#include "request/CCapabilityApp.h"
#include "simctl/SimControl.h"
#include "simctl/SimRaidControl.h"
#include "storage/CMigrateArrayDlg.h"
#include "storage/CRebuildArrayDlg.h"
#include "storage/CSetSpareDlg.h"
#include "storage/RaidArrayRules.h"

namespace {

constexpr const char* kRaidShotStorage = "192.0.2.50";
constexpr int kRaidShotDiskList = 42;
constexpr int kRaidShotArrayList = 43;

// What the RAID page holds when it opens a dialog: its lists just read and
// the device's RAID document.
struct SRaidShotState {
    YKConfig::CDevConfigUnify* hub = nullptr;
    tagNET_DVR_PHY_DISK_LIST disks{};
    tagNET_DVR_ARRAY_LIST arrays{};
    KELO_CORE_NS::RAID ability;
};

// The storage server's RAID as it was, put back when the picture is made,
// so that what a picture changes on the device reaches no other picture.
class CRaidShotRestore {
public:
    CRaidShotRestore() {
        for (size_t i = 0; i < 3; ++i) {
            simctl::ReadDeviceConfig("storage", kLists[i], 0, &m_blocks[i]);
        }
    }
    ~CRaidShotRestore() {
        for (size_t i = 0; i < 3; ++i) {
            if (!m_blocks[i].empty()) {
                simctl::WriteDeviceConfig("storage", kLists[i], 0, m_blocks[i]);
            }
        }
    }
    CRaidShotRestore(const CRaidShotRestore&) = delete;
    CRaidShotRestore& operator=(const CRaidShotRestore&) = delete;

private:
    static constexpr uint32_t kLists[3] = {simctl::kPhysicalDiskList, simctl::kArrayList, simctl::kVirtualDiskList};
    std::vector<uint8_t> m_blocks[3];
};

// The dialog that `open` runs over the storage server's window on its disk
// page, pictured as the screen shows both once `ready` has prepared it; the
// dialog is left with Cancel.
QPixmap RaidRepairShot(const std::function<void(YKConfig::CDeviceConfig&, SRaidShotState&)>& open,
                       const std::function<void(QDialog&)>& ready) {
    const CRaidShotRestore restore;
    DeviceWindowShot shot(kRaidShotStorage);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr || window->GetDevConfigUnify() == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(0, 6);
    DeviceWindowShot::Settle();
    SRaidShotState state;
    state.hub = window->GetDevConfigUnify();
    unsigned int error = 0;
    KELO_CORE_NS::CCapabilityApp::GetDeviceRAIDParam(state.ability, error, state.hub->GetUserID());
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [&](QDialog& dialog) {
                                                DeviceWindowShot::ShowOver(*window, dialog);
                                                ready(dialog);
                                                DeviceWindowShot::Settle();
                                                picture =
                                                    DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
                                                return int(QDialog::Rejected);
                                            });
    open(*window, state);
    return picture;
}

bool RaidShotReadLists(SRaidShotState& state) {
    return state.hub->GetConfig(kRaidShotDiskList, &state.disks, 1) == 1 &&
           state.hub->GetConfig(kRaidShotArrayList, &state.arrays, 1) == 1;
}

}  // namespace

// The rebuild dialog of "Array1" after its third member was lost: the
// storage server's three free disks offered.
QPixmap PictureRaidRebuild() {
    return RaidRepairShot(
        [](YKConfig::CDeviceConfig& window, SRaidShotState& state) {
            if (!simctl::FailRaidDisk("storage", 2) || !RaidShotReadLists(state)) {
                return;
            }
            YKConfig::CRebuildArrayDlg dialog(state.hub->GetRaidOperatorPtr(), &state.arrays.struArrayInfo[0],
                                              &state.disks, &window);
            dialog.SetTitle(QObject::tr("Rebuild Array"));
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog&) {});
}

// The migrate dialog of "Array1": two of the three free disks ticked and
// RAID6, the one target the device allows a RAID5 array, chosen.
QPixmap PictureRaidMigrate() {
    return RaidRepairShot(
        [](YKConfig::CDeviceConfig& window, SRaidShotState& state) {
            if (!RaidShotReadLists(state)) {
                return;
            }
            tagNET_DVR_ARRAY_INFO& array = state.arrays.struArrayInfo[0];
            YKConfig::CMigrateArrayDlg dialog(
                state.hub->GetRaidOperatorPtr(), &array, &state.disks,
                YKConfig::RaidArrayRules::MigrateTargets(&state.ability, array.byRaidType), &state.ability, &window);
            dialog.SetTitle(QObject::tr("Migrate Array"));
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog& dialog) {
            if (auto* list = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("m_pDiskList"))) {
                list->SetCheckState(0, 0, true);
                list->SetCheckState(1, 0, true);
            }
            if (auto* levels = dialog.findChild<QComboBox*>(QStringLiteral("m_pTypeCombox"))) {
                levels->setCurrentIndex(std::max(0, levels->findText(QStringLiteral("RAID6"))));
            }
        });
}

// The spare dialog of the last free disk once a second array was built from
// two others: the global choice and both arrays offered.
QPixmap PictureRaidSpare() {
    return RaidRepairShot(
        [](YKConfig::CDeviceConfig& window, SRaidShotState& state) {
            tagNET_DVR_OPERATE_ARRAY_PARAM create =
                YKConfig::RaidArrayRules::ArrayRequest(2, {5, 6}, QByteArray("Array2"));
            state.hub->GetRaidOperatorPtr()->CreateArray(&create);
            if (!RaidShotReadLists(state)) {
                return;
            }
            YKConfig::CSetSpareDlg dialog(state.hub->GetRaidOperatorPtr(), 7, &state.arrays, &state.ability, &window);
            dialog.SetTitle(QObject::tr("Set Spare"));
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog&) {});
}
