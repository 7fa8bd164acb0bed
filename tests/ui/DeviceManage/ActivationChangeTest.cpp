// The change an activation makes to the client's copy of each activated
// device: it waits for the device on a worker, behind a busy dialog of its
// own opened once the activation's has returned, and a change the store
// refuses is told.
#include "DevicePageFixture.h"

#include <QPushButton>

#include "BusinessRelated/CErrorInfoMgr.h"
#include "Public/CErrorMgr.h"
#include "ui/DeviceChangeSteps.h"

namespace kelotest {
namespace {

class ActivationChangeTest : public DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        m_activate = [](CActiveDeviceDialog& ask) {
            TypeActivationPassword(ask, "Fresh123x");
            ask.OnActive();
            return ask.result();
        };
    }
    void TearDown() override {
        simctl::SetDeviceLatency("new1", 0);
        DevicePageFixture::TearDown();
    }
    void Activate(CDeviceManage& page, const char* name) {
        Select(page, {RowOf(page, name)});
        ASSERT_TRUE(Button(page, "m_pBtnActive")->isEnabled());
        Button(page, "m_pBtnActive")->click();
    }
};

TEST_F(ActivationChangeTest, TheChangeLogsInOnAWorkerBehindItsOwnBusyDialog) {
    const auto fresh = Register("fresh", "192.0.2.51");
    ASSERT_FALSE(fresh->IsLogin());
    CDeviceManage page;
    ChangeSeenWaiting seen;
    const auto watch = WatchChangeWaiting(seen);
    bool activationOver = false;
    m_busy = [&](ChaseDialog& busy) {
        if (ChangeBusy(busy) != nullptr) {
            simctl::ClearCallLog();
            return watch(busy);
        }
        const int result = WaitForBusyEnd(busy);
        // The device answers slowly from here on: the change's login is
        // still under way when its busy dialog is looked at.
        simctl::SetDeviceLatency("new1", 500);
        activationOver = true;
        return result;
    };
    Activate(page, "fresh");

    EXPECT_TRUE(activationOver);
    EXPECT_EQ((std::vector<QString>{"Activate", "Activating...", CDeviceChangeThread::BusyTitle()}), m_asked)
        << "one busy dialog for the changes, after the activation's";
    EXPECT_EQ(1, seen.busyDialogs);
    EXPECT_EQ(&page, seen.parent);
    EXPECT_EQ(1, seen.loginsInProgress) << "the change's login runs while its busy dialog waits";
    EXPECT_EQ(0u, seen.loginsDone);
    const CallThreads logins = ThreadsOf("NET_DVR_Login_V30");
    EXPECT_EQ(0u, logins.here);
    EXPECT_EQ(1u, logins.elsewhere);
    // The activated device was offline: its change has no session to end.
    EXPECT_EQ(0u, ThreadsOf("NET_DVR_Logout_V30").here);
    EXPECT_TRUE(fresh->IsLogin());
    EXPECT_EQ("Fresh123x", std::string(fresh->GetDeviceData().UserPwd));
    EXPECT_EQ(std::vector<QString>{"192.0.2.51The device is activated."}, m_toasts);
}

// A row whose password was read while the key could still be used, and the
// key unusable since: the device takes the new password, the client's copy
// cannot store it, and the operator is told so with the store's words.
TEST_F(ActivationChangeTest, AChangeTheStoreRefusesIsTold) {
    const auto fresh = Register("fresh", "192.0.2.51");
    SetKeyMode(0644);
    CDeviceManage page;
    Activate(page, "fresh");

    const QString refusal = Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
        Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT),
        Kelo7310::CDevice::ErrorPasswordNotReplaceable);
    EXPECT_EQ((std::vector<QString>{"192.0.2.51The device is activated.", refusal}), m_toasts);
    EXPECT_TRUE(refusal.contains(QString::number(Kelo7310::CDevice::ErrorPasswordNotReplaceable)))
        << refusal.toStdString();
    EXPECT_EQ("Pass1234", std::string(fresh->GetDeviceData().UserPwd)) << "the client keeps the old one";
    EXPECT_TRUE(CanLoginDevice("192.0.2.51", 8000, "Fresh123x")) << "the device took the new one";
    m_toasts.clear();
    SetKeyMode(0600);
}

}  // namespace
}  // namespace kelotest
