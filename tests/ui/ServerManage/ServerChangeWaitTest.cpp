// The add and the modify of a storage server wait for it, and log it in, on
// a worker while the window waits in a busy dialog: a login of the server
// already under way elsewhere, or a server slow to answer, never holds the
// window's thread.
#include <QLineEdit>

#include "LoginDevice/CLoginDevice.h"
#include "ServerManage/CAddNvrDialog.h"
#include "ServerPagesFixture.h"
#include "ui/DeviceChangeSteps.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;
using Kelo7310::CNVR;

class ServerChangeWaitTest : public ServerPagesFixture {
protected:
    void TearDown() override {
        simctl::SetDeviceLatency("store", 0);
        ServerPagesFixture::TearDown();
    }
    static void Fill(CAddNvrDialog& dialog, const char* name) {
        dialog.findChild<QLineEdit*>("m_pNickNameLEdit")->setText(name);
        dialog.findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.50");
        dialog.findChild<QLineEdit*>("m_pPortLEdit")->setText("8000");
        dialog.findChild<QLineEdit*>("m_pUserNameLEdit")->setText("admin");
        dialog.findChild<QLineEdit*>("m_pPasswordLEdit")->setText("Demo12345");
    }
};

// The server answers slowly: when the busy dialog reaches the seam, the
// change's login is still under way (and a modify's logout already done) on
// another thread; the dialog ends once it is through, as before.
TEST_F(ServerChangeWaitTest, AnAddAndAModifyLogInOnAWorkerWhileTheBusyDialogWaits) {
    for (const bool modify : {false, true}) {
        SCOPED_TRACE(modify ? "modify" : "add");
        CHandle<CNVR> server;
        if (modify) {
            server = Listed("demo", "192.0.2.50");
            ASSERT_TRUE(server->Login());
        }
        CAddNvrDialog dialog(server, nullptr);
        Fill(dialog, modify ? "renamed" : "demo");
        ASSERT_TRUE(simctl::SetDeviceLatency("store", 500));
        ChangeSeenWaiting seen;
        m_changeBusy = WatchChangeWaiting(seen);
        simctl::ClearCallLog();
        dialog.setResult(-1);
        EXPECT_TRUE(AdvanceClockDuring([&dialog] { emit dialog.ClickedOKBtnSig(); }));

        EXPECT_EQ(1, seen.busyDialogs);
        EXPECT_EQ(&dialog, seen.parent) << "modal over the dialog";
        EXPECT_EQ(1, seen.loginsInProgress) << "the change's login runs while the busy dialog waits";
        EXPECT_EQ(0u, seen.loginsDone);
        EXPECT_EQ(modify ? 1u : 0u, seen.logoutsDone);
        EXPECT_EQ(QDialog::Accepted, dialog.result());
        const CallThreads logins = ThreadsOf("NET_DVR_Login_V30");
        EXPECT_EQ(0u, logins.here);
        EXPECT_EQ(1u, logins.elsewhere);
        const CallThreads logouts = ThreadsOf("NET_DVR_Logout_V30");
        EXPECT_EQ(0u, logouts.here);
        EXPECT_EQ(modify ? 1u : 0u, logouts.elsewhere);

        const CHandle<CNVR> stored = Nvrs()->FindNVR(std::string(modify ? "renamed" : "demo"));
        ASSERT_FALSE(stored.Empty());
        EXPECT_TRUE(stored->IsLogin());
        simctl::SetDeviceLatency("store", 0);
        ASSERT_TRUE(Servers()->RemoveNVR(Servers()->rowCount() - 1));
    }
}

// The start-up login holds the server's login lock while the server is
// slow to answer, and Modify is pressed: the window waits in the busy
// dialog, not on the lock. Once the clock lets that login end, the change
// is stored and the server logs in again.
TEST_F(ServerChangeWaitTest, AModifyPressedDuringTheStartUpLoginWaitsInTheBusyDialog) {
    const CHandle<CNVR> server = Listed("demo", "192.0.2.50");
    simctl::SetTime(simctl::Now());
    ASSERT_TRUE(simctl::SetDeviceLatency("store", 2000));
    CLoginDevice worker;
    ASSERT_TRUE(worker.LoginAll(CLoginDevice::DeviceNVR));
    ASSERT_TRUE(AdvanceClockUntil([] { return simctl::CallsInProgress("NET_DVR_Login_V30") == 1; }, 1, 0));
    simctl::ClearCallLog();

    CAddNvrDialog dialog(server, nullptr);
    Fill(dialog, "moved");
    ChangeSeenWaiting seen;
    // The held login's exchange under way runs its course; the rest answer
    // at once.
    m_changeBusy = WatchChangeWaiting(seen, [] { simctl::SetDeviceLatency("store", 0); });
    dialog.setResult(-1);
    // No clock is moved for the press: the window's thread must not wait
    // on it, the busy dialog's answer does.
    emit dialog.ClickedOKBtnSig();

    EXPECT_EQ(1, seen.busyDialogs);
    EXPECT_EQ(1, seen.loginsInProgress) << "the start-up login still holds the server";
    EXPECT_EQ(0u, seen.logoutsDone) << "the change has not begun";
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE Name = 'moved'"));
    EXPECT_TRUE(server->IsLogin());
    EXPECT_EQ(0u, ThreadsOf("NET_DVR_Login_V30").here);
    EXPECT_EQ(0u, ThreadsOf("NET_DVR_Logout_V30").here);
    EXPECT_EQ(1u, ThreadsOf("NET_DVR_Logout_V30").elsewhere) << "the change logged the server out";
    EXPECT_TRUE(AdvanceClockUntil([&worker] { return worker.AllFlagsDone(); }));
    EXPECT_TRUE(AdvanceClockDuring([&worker] { worker.StopLoginAll(); }));
}

}  // namespace
}  // namespace kelotest
