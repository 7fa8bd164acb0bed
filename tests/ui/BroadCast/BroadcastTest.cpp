#include <QDialog>
#include <QStandardItemModel>

#include <functional>

#include <gtest/gtest.h>

#include "BroadCast/CBroadCastWidget.h"
#include "BroadCast/DeviceBroadCastModel.h"
#include "ui/FrameCoreFixture.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "sim/AdvanceClock.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;

// The broadcast window over the device scenario's "dvr", "cam1" and "cam2"
// (and whatever a test adds), with the busy dialog of a header change run
// by a hook that steps the clock until the change has reported its end.
class BroadcastTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        m_dvr = LoggedInDevice("dvr", "192.0.2.10");
        m_cam1 = LoggedInDevice("cam1", "192.0.2.21");
        m_cam2 = LoggedInDevice("cam2", "192.0.2.22");
    }
    void TearDown() override {
        m_window.reset();
        Models()->Clear();
        Controller()->StopBroadcast();
        FrameCoreFixture::TearDown();
    }

    static Kelo7310::CBroadcastCtrl* Controller() { return Kelo7310::CSingleton<Kelo7310::CBroadcastCtrl>::Instance(); }

    void OpenWindow() {
        ResetModels();
        simctl::ClearCallLog();
        m_window = std::make_unique<CBroadCastWidget>(nullptr);
        m_model = m_window->Model();
        ASSERT_EQ(m_model, Models()->GetModel(CModelManager::kBroadcastModel));
    }

    int Row(const CHandle<CDevice>& device) const { return m_model->RowOfKey(device->GetLSH()); }
    void Check(const CHandle<CDevice>& device, bool checked) {
        const int row = Row(device);
        ASSERT_GE(row, 0);
        m_model->setData(m_model->index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool Checked(const CHandle<CDevice>& device) const {
        return m_model->index(Row(device), 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // The login ids the SDK added to the broadcast, in order.
    static std::vector<int32_t> AddedLogins() {
        std::vector<int32_t> logins;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_AddDVR_V30" && call.ok) {
                logins.push_back(call.login);
            }
        }
        return logins;
    }

    // A header click through the window, its busy dialog run by the hook:
    // `whileBusy` runs once the dialog is up; the hook then steps the clock
    // until the change reported its end and the dialog closed.
    void ClickHeader(int state, std::function<void(QDialog&)> whileBusy = {}) {
        int busyDialogs = 0;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            ++busyDialogs;
            EXPECT_NE(nullptr, dynamic_cast<ChaseDialog*>(&dialog));
            bool finished = false;
            QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
            const size_t toastsBefore = m_toasts.size();
            if (whileBusy) {
                whileBusy(dialog);
            }
            if (!kelotest::AdvanceClockUntil([&] { return finished && m_toasts.size() != toastsBefore; }, 100)) {
                ADD_FAILURE() << "the header change never ended";
                dialog.reject();
            }
            return dialog.result();
        });
        m_model->OnHeadClicked(state);
        QCoreApplication::processEvents();
        m_busyDialogs += busyDialogs;
    }

    CHandle<CDevice> m_dvr;
    CHandle<CDevice> m_cam1;
    CHandle<CDevice> m_cam2;
    std::unique_ptr<CBroadCastWidget> m_window;
    DeviceBroadCastModel* m_model = nullptr;
    int m_busyDialogs = 0;
};

TEST_F(BroadcastTest, CheckingARowStartsTheBroadcastAndUncheckingTheLastStopsIt) {
    OpenWindow();
    ASSERT_EQ(3, m_model->rowCount());
    EXPECT_EQ(1, m_model->columnCount());
    EXPECT_EQ(QStringLiteral("All"), m_model->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("cam1"), m_model->index(Row(m_cam1), 0).data().toString());
    EXPECT_FALSE(m_model->IsDeviceBroadcast(m_dvr->GetLSH()));

    Check(m_dvr, true);
    EXPECT_TRUE(Checked(m_dvr));
    EXPECT_TRUE(Controller()->IsRunning());
    EXPECT_TRUE(m_model->IsDeviceBroadcast(m_dvr->GetLSH()));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_ClientAudioStart_V30"));
    EXPECT_EQ(std::vector<int32_t>{m_dvr->GetUserID()}, AddedLogins());
    Check(m_cam1, true);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_ClientAudioStart_V30")) << "one capture for every member";
    EXPECT_EQ(2, simctl::BroadcastMemberCount());

    // A rename reaches the row without touching the membership.
    m_model->setData(m_model->index(Row(m_cam1), 0), QStringLiteral("cam one"), Qt::DisplayRole);
    EXPECT_EQ(2u, AddedLogins().size());

    Check(m_dvr, false);
    EXPECT_TRUE(Controller()->IsRunning());
    Check(m_cam1, false);
    EXPECT_FALSE(Controller()->IsRunning());
    EXPECT_FALSE(simctl::IsBroadcasting());
    EXPECT_FALSE(m_model->IsDeviceBroadcast(m_cam1->GetLSH()));
    EXPECT_EQ((std::vector<LogRow>{{m_dvr->GetLSH(), 2000, "Start Broadcast"},
                                   {m_cam1->GetLSH(), 2000, "Start Broadcast"},
                                   {m_dvr->GetLSH(), 2000, "Stop Broadcast"},
                                   {m_cam1->GetLSH(), 2000, "Stop Broadcast"}}),
              LogRows());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(BroadcastTest, ARefusedMemberIsUncheckedWithTheErrorAndLeavesNoCaptureRunning) {
    OpenWindow();
    simctl::FailNextCall("NET_DVR_AddDVR_V30", NET_DVR_NOSUPPORT);
    Check(m_cam1, true);
    EXPECT_FALSE(Checked(m_cam1));
    EXPECT_FALSE(m_model->IsDeviceBroadcast(m_cam1->GetLSH()));
    EXPECT_FALSE(Controller()->IsRunning()) << "no capture for nobody";
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(1u, toasts.size());
    EXPECT_TRUE(toasts[0].startsWith(QStringLiteral("cam1 Start broadcast failed! Error code is 23")))
        << qPrintable(toasts[0]);
    EXPECT_TRUE(LogRows().empty());

    // Stopped when the broadcast did not even start.
    simctl::FailNextCall("NET_DVR_ClientAudioStart_V30", NET_DVR_NOSUPPORT);
    Check(m_cam1, true);
    EXPECT_FALSE(Checked(m_cam1));
    EXPECT_EQ(1u, Toasts().size());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_AddDVR_V30")) << "only the first refusal";
}

TEST_F(BroadcastTest, ARowNeedsTheBroadcastRightForItsDevice) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    OpenWindow();
    Check(m_cam2, true);
    EXPECT_FALSE(Checked(m_cam2));
    EXPECT_EQ(std::vector<QString>{"cam2 No broadcast privilege."}, Toasts());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_ClientAudioStart_V30"));
    EXPECT_TRUE(LogRows().empty());

    ASSERT_TRUE(Users()->FindUserByName("op")->SetPermis(Kelo7310::tagPermissionData::Broadcast, m_cam2->GetLSH()));
    Check(m_cam2, true);
    EXPECT_TRUE(Checked(m_cam2));
    EXPECT_EQ((std::vector<LogRow>{{m_cam2->GetLSH(), 2000, "Start Broadcast"}}), LogRows());
}

TEST_F(BroadcastTest, RowsFollowTheDeviceListByKey) {
    CHandle<CDevice> matrix = LoggedInDevice("matrix", "192.0.2.31");
    // The matrix encoder stands between dvr and the cameras in the device
    // list, which it leads once dvr is gone.
    Mgr()->Delete(m_cam1);
    Mgr()->Delete(m_cam2);
    m_cam1 = LoggedInDevice("cam1", "192.0.2.21");
    m_cam2 = LoggedInDevice("cam2", "192.0.2.22");
    OpenWindow();
    ASSERT_EQ(4, Devices()->rowCount());
    ASSERT_EQ(3, m_model->rowCount()) << "the matrix encoder gets no row";
    EXPECT_EQ(-1, Row(matrix));

    Check(m_cam1, true);
    EXPECT_EQ(std::vector<int32_t>{m_cam1->GetUserID()}, AddedLogins()) << "the row's own device";

    // A device added later gets its row with its key.
    CHandle<CDevice> added = AddByIP("remote", "192.0.2.11", 8010);
    ASSERT_TRUE(added->Login());
    Devices()->AddDevice(added, true);
    ASSERT_EQ(4, m_model->rowCount());
    EXPECT_EQ(3, Row(added));
    EXPECT_EQ(QStringLiteral("remote"), m_model->index(3, 0).data().toString());
    Check(added, true);
    EXPECT_EQ(added->GetUserID(), AddedLogins().back());

    // Removing the device of the first row moves the others up: each row
    // keeps its device.
    ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(m_dvr)));
    ASSERT_EQ(3, m_model->rowCount());
    EXPECT_TRUE(Checked(m_cam1));
    EXPECT_TRUE(Checked(added));
    EXPECT_FALSE(Checked(m_cam2));
    Check(m_cam2, true);
    EXPECT_EQ(m_cam2->GetUserID(), AddedLogins().back());
}

TEST_F(BroadcastTest, ALogoutOrADeletionEndsTheMembership) {
    OpenWindow();
    Check(m_cam1, true);
    Check(m_cam2, true);
    ASSERT_EQ(2, simctl::BroadcastMemberCount());

    m_cam1->Logout();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Checked(m_cam1));
    EXPECT_FALSE(m_model->IsDeviceBroadcast(m_cam1->GetLSH()));
    EXPECT_TRUE(Controller()->IsRunning());

    const unsigned int key = m_cam2->GetLSH();
    ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(m_cam2)));
    EXPECT_EQ(2, m_model->rowCount());
    EXPECT_EQ(-1, m_model->RowOfKey(key));
    EXPECT_FALSE(m_model->IsDeviceBroadcast(key));
    EXPECT_FALSE(Controller()->IsRunning()) << "it was the last member";
    const std::vector<LogRow> rows = LogRows();
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ((LogRow{key, 2000, "Stop Broadcast"}), rows[3]);
}

TEST_F(BroadcastTest, TheHeaderChangesAllRowsOnAWorkerAndReportsOnce) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    for (const auto& device : {m_dvr, m_cam2}) {
        ASSERT_TRUE(Users()->FindUserByName("op")->SetPermis(Kelo7310::tagPermissionData::Broadcast, device->GetLSH()));
    }
    OpenWindow();
    // A second window shares the model; only one busy dialog runs.
    CBroadCastWidget second(nullptr);
    EXPECT_EQ(m_model, second.Model());

    ClickHeader(Qt::Checked);
    EXPECT_EQ(1, m_busyDialogs);
    EXPECT_TRUE(Checked(m_dvr));
    EXPECT_FALSE(Checked(m_cam1));
    EXPECT_TRUE(Checked(m_cam2));
    EXPECT_TRUE(m_model->IsDeviceBroadcast(m_dvr->GetLSH()));
    EXPECT_TRUE(m_model->IsDeviceBroadcast(m_cam2->GetLSH()));
    EXPECT_EQ(std::vector<QString>{"cam1 No broadcast privilege."}, Toasts());

    // Back to single rows: the model hears its own changes again.
    Check(m_dvr, false);
    EXPECT_FALSE(m_model->IsDeviceBroadcast(m_dvr->GetLSH()));

    // Every row already unchecked but one: the header's uncheck runs on it.
    ClickHeader(Qt::Unchecked);
    EXPECT_EQ(2, m_busyDialogs);
    EXPECT_FALSE(Checked(m_cam2));
    EXPECT_FALSE(Controller()->IsRunning());
    EXPECT_EQ(std::vector<QString>{"Stop broadcast succeed."}, Toasts());

    // Nothing to change: no worker, no dialog.
    ClickHeader(Qt::Unchecked);
    EXPECT_EQ(2, m_busyDialogs);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(BroadcastTest, AHeaderChangeWithARefusalStillJoinsTheOthers) {
    OpenWindow();
    simctl::FailNextCall("NET_DVR_AddDVR_V30", NET_DVR_NOSUPPORT);
    const int rowsBefore = Events()->rowCount();
    ClickHeader(Qt::Checked);
    EXPECT_FALSE(Checked(m_dvr));
    EXPECT_TRUE(Checked(m_cam1));
    EXPECT_TRUE(Checked(m_cam2));
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(1u, toasts.size());
    EXPECT_TRUE(toasts[0].startsWith(QStringLiteral("dvrStart broadcast failed!Error code is 23")))
        << qPrintable(toasts[0]);
    EXPECT_EQ(rowsBefore + 1, Events()->rowCount()) << "the failure is also an event row";
    EXPECT_EQ(2, simctl::BroadcastMemberCount());

    ClickHeader(Qt::Checked);
    EXPECT_TRUE(Checked(m_dvr));
    EXPECT_EQ(std::vector<QString>{"Start broadcast succeed."}, Toasts());
}

TEST_F(BroadcastTest, CancelStopsAfterTheRowInHand) {
    OpenWindow();
    simctl::SetCallLatency("NET_DVR_AddDVR_V30", 1000);
    ClickHeader(Qt::Checked, [](QDialog& busy) {
        // The start comes just before the first row's member is added, whose
        // latency the worker then waits out on the held clock.
        kelotest::SettleClock();
        EXPECT_NE(0, simctl::CountCalls("NET_DVR_ClientAudioStart_V30"));
        busy.reject();
    });
    simctl::SetCallLatency("NET_DVR_AddDVR_V30", 0);
    EXPECT_TRUE(Checked(m_dvr));
    EXPECT_FALSE(Checked(m_cam1));
    EXPECT_FALSE(Checked(m_cam2));
    EXPECT_EQ(1, simctl::BroadcastMemberCount());
    EXPECT_EQ(std::vector<QString>{"Start broadcast succeed."}, Toasts());
    EXPECT_EQ((std::vector<LogRow>{{m_dvr->GetLSH(), 2000, "Start Broadcast"}}), LogRows());
}

TEST_F(BroadcastTest, DestroyingTheModelStopsTheBroadcast) {
    OpenWindow();
    Check(m_dvr, true);
    m_window.reset();
    EXPECT_TRUE(Controller()->IsRunning()) << "the model outlives its window";
    Models()->Clear();
    EXPECT_FALSE(Controller()->IsRunning());
    EXPECT_FALSE(simctl::IsBroadcasting());
}

}  // namespace
