// The add and the modify of a device wait for it, and log it in, on a
// worker while the window waits in a busy dialog: a login of the device
// already under way elsewhere, or a device slow to answer, never holds the
// window's thread.
#include "ui/AddDeviceFixture.h"

#include <QLineEdit>

#include "DeviceManage/CAddDvrDialog.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "LoginDevice/CLoginDevice.h"
#include "ui/DeviceChangeSteps.h"

namespace kelotest {
namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;

class DeviceChangeWaitTest : public AddDeviceFixture {
protected:
    void TearDown() override {
        simctl::SetDeviceLatency("cam1", 0);
        simctl::SetDeviceLatency("cam2", 0);
        AddDeviceFixture::TearDown();
    }
    static void Fill(CAddDvrDialog& dialog, const char* name, const char* address) {
        dialog.findChild<QLineEdit*>("m_pNickNameLEdit")->setText(name);
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText(address);
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8000");
        dialog.findChild<QLineEdit*>("m_pUserNameLEdit")->setText("admin");
        dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Pass1234");
    }
    static CHandle<CDevice> ListedCamera(bool loggedIn) {
        const CHandle<CDevice> camera = AddByIP("cam1", "192.0.2.21");
        EXPECT_FALSE(camera.Empty());
        EXPECT_EQ(loggedIn, loggedIn && camera->Login());
        EXPECT_TRUE(Devices()->AddDevice(camera, loggedIn));
        return camera;
    }
    static std::string StoredName(unsigned int key) {
        Kelo7310::tagDeviceData row;
        return Kelo7310::CDeviceDataProcess::SelectByLSH(row, key) ? std::string(row.Name) : std::string("<no row>");
    }
};

// The device answers slowly: when the busy dialog reaches the seam, the
// change's login is still under way (and a modify's logout already done) on
// another thread; the dialog ends once it is through, as before.
TEST_F(DeviceChangeWaitTest, AnAddAndAModifyLogInOnAWorkerWhileTheBusyDialogWaits) {
    const struct Case {
        const char* what;
        bool modify;
        const char* address;
        const char* slow;
    } cases[] = {
        {"add", false, "192.0.2.21", "cam1"},
        {"modify", true, "192.0.2.22", "cam2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CHandle<CDevice> camera = c.modify ? ListedCamera(true) : CHandle<CDevice>();
        CAddDvrDialog dialog(camera, nullptr);
        Fill(dialog, "cam1", c.address);
        ASSERT_TRUE(simctl::SetDeviceLatency(c.slow, 500));
        ChangeSeenWaiting seen;
        m_changeBusy = WatchChangeWaiting(seen);
        simctl::ClearCallLog();
        m_rows.clear();
        dialog.setResult(-1);
        EXPECT_TRUE(AdvanceClockDuring([&dialog] { emit dialog.ClickedOKBtnSig(); }));

        EXPECT_EQ(1, seen.busyDialogs);
        EXPECT_EQ(&dialog, seen.parent) << "modal over the dialog";
        EXPECT_EQ(1, seen.loginsInProgress) << "the change's login runs while the busy dialog waits";
        EXPECT_EQ(0u, seen.loginsDone);
        EXPECT_EQ(c.modify ? 1u : 0u, seen.logoutsDone);
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        const CallThreads logins = ThreadsOf("NET_DVR_Login_V30");
        EXPECT_EQ(0u, logins.here);
        EXPECT_EQ(1u, logins.elsewhere);
        const CallThreads logouts = ThreadsOf("NET_DVR_Logout_V30");
        EXPECT_EQ(0u, logouts.here);
        EXPECT_EQ(c.modify ? 1u : 0u, logouts.elsewhere);

        const CHandle<CDevice> device = Mgr()->FindDevice(dialog.GetDeviceLsh());
        ASSERT_FALSE(device.Empty());
        EXPECT_TRUE(device->IsLogin());
        EXPECT_EQ(c.address, device->GetLoginAddress());
        EXPECT_NE(-1, Devices()->GetDeviceRowIndex(device));
        for (const ModelRow& row : m_rows) {
            EXPECT_TRUE(row.onGuiThread) << "model " << row.model;
        }
        EXPECT_EQ(c.modify ? 0u : 1u, m_rows.size()) << "an add lists its device";
        simctl::SetDeviceLatency(c.slow, 0);
        ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(device)));
    }
}

// The start-up login holds the device's login lock while the device is
// slow to answer, and Modify is pressed: the window waits in the busy
// dialog, not on the lock. Once the clock lets that login end, the change
// is stored and the device logs in with its new settings.
TEST_F(DeviceChangeWaitTest, AModifyPressedDuringTheStartUpLoginWaitsInTheBusyDialog) {
    const CHandle<CDevice> camera = ListedCamera(false);
    simctl::SetTime(simctl::Now());
    ASSERT_TRUE(simctl::SetDeviceLatency("cam1", 2000));
    CLoginDevice worker;
    ASSERT_TRUE(worker.LoginAll(CLoginDevice::DeviceDVR));
    // The fixture's offline recorder fails at once; the camera's login
    // stays under way, holding the camera's login lock.
    ASSERT_TRUE(AdvanceClockUntil(
        [] {
            return simctl::CallsInProgress("NET_DVR_Login_V30") == 1 && simctl::CountCalls("NET_DVR_Login_V30") == 1;
        },
        10, 1000));
    simctl::ClearCallLog();

    CAddDvrDialog dialog(camera, nullptr);
    Fill(dialog, "moved", "192.0.2.22");
    ChangeSeenWaiting seen;
    // The held login's exchange under way runs its course; the rest answer
    // at once.
    m_changeBusy = WatchChangeWaiting(seen, [] { simctl::SetDeviceLatency("cam1", 0); });
    dialog.setResult(-1);
    // No clock is moved for the press: the window's thread must not wait
    // on it, the busy dialog's answer does.
    emit dialog.ClickedOKBtnSig();

    EXPECT_EQ(1, seen.busyDialogs);
    EXPECT_EQ(1, seen.loginsInProgress) << "the start-up login still holds the device";
    EXPECT_EQ(0u, seen.logoutsDone) << "the change has not begun";
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ("moved", StoredName(camera->GetLSH()));
    EXPECT_TRUE(camera->IsLogin());
    EXPECT_EQ("192.0.2.22", camera->GetLoginAddress());
    EXPECT_EQ(0u, ThreadsOf("NET_DVR_Login_V30").here);
    EXPECT_EQ(0u, ThreadsOf("NET_DVR_Logout_V30").here);
    EXPECT_EQ(1u, ThreadsOf("NET_DVR_Logout_V30").elsewhere) << "the change logged the device out";
    EXPECT_TRUE(AdvanceClockUntil([&worker] { return worker.AllFlagsDone(); }));
    EXPECT_TRUE(AdvanceClockDuring([&worker] { worker.StopLoginAll(); }));
}

}  // namespace
}  // namespace kelotest
