#include <vector>

#include "../InfoMgr/DeviceMgr/DeviceFixture.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "Zul.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CExceptionMgr;
using Kelo7310::CHandle;
using Kelo7310::CObservableDevice;
using kelotest::StateLog;

// The callback registered and the thread started on a stopped clock, so the
// thread never takes a pass by itself: the tests run the passes.
class ExceptionMgrTest : public kelotest::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        ASSERT_TRUE(Exceptions()->InitExceptionMgr());
    }
    void TearDown() override {
        Exceptions()->UninitExceptionMgr();
        Exceptions()->ProcessQueue();
        ZUL_Clock_UseReal();
        DeviceFixture::TearDown();
    }
    static CExceptionMgr* Exceptions() { return Kelo7310::CSingleton<CExceptionMgr>::Instance(); }
};

TEST_F(ExceptionMgrTest, ALostConnectionLogsTheDeviceOutOnce) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    const LONG userId = device->GetUserID();
    StateLog<CDevice> states(device);

    ASSERT_TRUE(simctl::DropConnection("dvr"));
    simctl::WaitIdle();
    EXPECT_EQ(1u, Exceptions()->QueuedCount());
    Exceptions()->ProcessQueue();
    EXPECT_EQ((std::vector<int>{CObservableDevice::StatePreLogout, CObservableDevice::StateLogout}), states.states);
    EXPECT_EQ(0u, Exceptions()->QueuedCount());

    // Repeats of the same login find no device any more.
    CExceptionMgr::ExceptionCallBack(CExceptionMgr::kExceptionExchange, userId, 0, Exceptions());
    CExceptionMgr::ExceptionCallBack(CExceptionMgr::kExceptionExchange, userId, 0, Exceptions());
    Exceptions()->ProcessQueue();
    EXPECT_EQ(2u, states.states.size());
    EXPECT_EQ(0u, Exceptions()->QueuedCount());
}

TEST_F(ExceptionMgrTest, UnknownLoginsAndOtherTypesChangeNothing) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    StateLog<CDevice> states(device);
    CExceptionMgr::ExceptionCallBack(CExceptionMgr::kExceptionExchange, device->GetUserID() + 1000, 0, Exceptions());
    CExceptionMgr::ExceptionCallBack(0x8002, device->GetUserID(), 0, Exceptions());
    CExceptionMgr::ExceptionCallBack(CExceptionMgr::kVoiceTalkFailed, device->GetUserID(), 0, Exceptions());
    EXPECT_EQ(1u, Exceptions()->QueuedCount());  // only the lost connection
    Exceptions()->ProcessQueue();
    EXPECT_EQ(0u, Exceptions()->QueuedCount());
    EXPECT_TRUE(states.states.empty());
    EXPECT_NE(-1, device->GetUserID());
}

}  // namespace
