#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "DeviceManage/CDeviceSetalarm.h"
#include "ui/FrameCoreFixture.h"
#include "ResourceModel/NVRModel.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;

class DeviceSetalarmTest : public kelotest::FrameCoreFixture {
protected:
    static void Check(QStandardItemModel* items, int row, bool checked) {
        items->setData(items->index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static void Confirm(CDeviceSetalarm& dialog) {
        auto* confirm = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
        ASSERT_NE(nullptr, confirm);
        confirm->click();
    }
    static size_t GuardCalls() {
        return simctl::CountCalls("NET_DVR_SetupAlarmChan_V30") + simctl::CountCalls("NET_DVR_CloseAlarmChan_V30");
    }
};

TEST_F(DeviceSetalarmTest, TheDialogShowsTheGuardStateOfEveryDeviceAndServerAsBuilt) {
    CHandle<CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    CHandle<CDevice> cam = LoggedInDevice("cam1", "192.0.2.21");
    ASSERT_FALSE(Alarms()->OnGuard(cam).Empty());
    Kelo7310::CHandle<Kelo7310::CNVR> nvr = Nvrs()->CreateNVRByIP("store", "192.0.2.11", 8010, "admin", "Pass1234");
    ResetModels();
    Models()->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));

    CDeviceSetalarm dialog(nullptr);
    EXPECT_EQ(QSize(500, 400), dialog.minimumSize());
    EXPECT_EQ(QSize(500, 400), dialog.maximumSize());
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("m_pTabWidget"));
    ASSERT_NE(nullptr, tabs);
    ASSERT_EQ(2, tabs->count());
    EXPECT_EQ(QStringLiteral("DVR"), tabs->tabText(0));
    EXPECT_EQ(QStringLiteral("NVR"), tabs->tabText(1));

    QStandardItemModel* items = dialog.DeviceItems();
    ASSERT_EQ(2, items->rowCount());
    EXPECT_EQ(QStringLiteral("All"), items->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("Status of Guard"), items->headerData(1, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("dvr"), items->index(0, 0).data().toString());
    EXPECT_EQ(Qt::Unchecked, items->index(0, 0).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(QStringLiteral("Off Guard"), items->index(0, 1).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(Qt::Checked, items->index(1, 0).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(QStringLiteral("On Guard"), items->index(1, 1).data(Qt::ToolTipRole).toString());
    EXPECT_TRUE(items->index(1, 1).data(Qt::UserRole).toBool());
    ASSERT_EQ(1, dialog.NvrItems()->rowCount());
    EXPECT_EQ(QStringLiteral("store"), dialog.NvrItems()->index(0, 0).data().toString());
    EXPECT_TRUE(dvr->IsLogin());
}

TEST_F(DeviceSetalarmTest, ConfirmArmsWhatWasCheckedAndDisarmsWhatWasUnchecked) {
    CHandle<CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    CHandle<CDevice> cam1 = LoggedInDevice("cam1", "192.0.2.21");
    CHandle<CDevice> cam2 = LoggedInDevice("cam2", "192.0.2.22");
    ASSERT_FALSE(Alarms()->OnGuard(cam2).Empty());
    ResetModels();
    simctl::ClearCallLog();

    CDeviceSetalarm dialog(nullptr);
    Check(dialog.DeviceItems(), 0, true);
    Check(dialog.DeviceItems(), 1, true);
    Confirm(dialog);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_TRUE(Alarms()->IsOnGuard(dvr));
    EXPECT_TRUE(Alarms()->IsOnGuard(cam1));
    EXPECT_TRUE(Alarms()->IsOnGuard(cam2));
    EXPECT_EQ(2u, simctl::CountCalls("NET_DVR_SetupAlarmChan_V30")) << "the armed, still checked one is left alone";
    EXPECT_EQ((std::vector<LogRow>{{dvr->GetLSH(), 2100, "Set Armed"}, {cam1->GetLSH(), 2100, "Set Armed"}}),
              LogRows());

    CDeviceSetalarm again(nullptr);
    Check(again.DeviceItems(), 2, false);
    Confirm(again);
    EXPECT_FALSE(Alarms()->IsOnGuard(cam2));
    EXPECT_TRUE(Alarms()->IsOnGuard(dvr));
    const std::vector<LogRow> rows = LogRows();
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((LogRow{cam2->GetLSH(), 2101, "Set Unarmed"}), rows[2]);
}

TEST_F(DeviceSetalarmTest, NothingChangedOrNothingListedOnlyCloses) {
    CHandle<CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    ASSERT_FALSE(Alarms()->OnGuard(dvr).Empty());
    ResetModels();
    simctl::ClearCallLog();
    {
        CDeviceSetalarm dialog(nullptr);
        Confirm(dialog);
        EXPECT_EQ(QDialog::Accepted, dialog.result());
    }
    EXPECT_EQ(0u, GuardCalls());
    EXPECT_TRUE(LogRows().empty());

    // Cancel changes nothing either.
    {
        CDeviceSetalarm dialog(nullptr);
        Check(dialog.DeviceItems(), 0, false);
        dialog.reject();
    }
    EXPECT_TRUE(Alarms()->IsOnGuard(dvr));

    // Without the shared device list neither tab is filled.
    Models()->Clear();
    Models()->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
    CDeviceSetalarm empty(nullptr);
    EXPECT_EQ(0, empty.DeviceItems()->rowCount());
    EXPECT_EQ(0, empty.NvrItems()->rowCount());
    Confirm(empty);
    EXPECT_EQ(QDialog::Accepted, empty.result());
    EXPECT_EQ(0u, GuardCalls());
    EXPECT_TRUE(LogRows().empty());
}

TEST_F(DeviceSetalarmTest, StorageServersAreArmedAndDisarmedWithoutRecords) {
    ASSERT_TRUE(
        simctl::AddDevice(R"({ "id": "nvr", "address": "192.0.2.40", "password": "Pass1234", "deviceType": 202 })"));
    Kelo7310::CHandle<Kelo7310::CNVR> armed = Nvrs()->CreateNVRByIP("store", "192.0.2.40", 8000, "admin", "Pass1234");
    ASSERT_TRUE(armed->Login());
    ASSERT_FALSE(Alarms()->OnGuard(armed).Empty());
    CHandle<CDevice> cam1 = LoggedInDevice("cam1", "192.0.2.21");
    ResetModels();
    Models()->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));

    CDeviceSetalarm dialog(nullptr);
    Check(dialog.DeviceItems(), 0, true);
    Check(dialog.NvrItems(), 0, false);
    Confirm(dialog);
    EXPECT_TRUE(Alarms()->IsOnGuard(cam1));
    EXPECT_FALSE(Alarms()->IsOnGuard(armed));
    EXPECT_EQ((std::vector<LogRow>{{cam1->GetLSH(), 2100, "Set Armed"}}), LogRows());
}

TEST_F(DeviceSetalarmTest, ADeviceDeletedWhileTheDialogIsOpenIsSkipped) {
    CHandle<CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    CHandle<CDevice> cam1 = LoggedInDevice("cam1", "192.0.2.21");
    ResetModels();
    CDeviceSetalarm dialog(nullptr);
    Check(dialog.DeviceItems(), 0, true);
    Check(dialog.DeviceItems(), 1, true);
    Mgr()->Delete(dvr);
    Confirm(dialog);
    EXPECT_TRUE(Alarms()->IsOnGuard(cam1));
    EXPECT_EQ((std::vector<LogRow>{{cam1->GetLSH(), 2100, "Set Armed"}}), LogRows());
}

}  // namespace
