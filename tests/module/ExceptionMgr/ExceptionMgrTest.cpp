#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "module/DeviceFixture.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "Log/logmodule.h"
#include "PreviewEx/CObservableVoiceIntercom.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimDeviceControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CExceptionMgr;
using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::CObservableDevice;
using Kelo7310::CObservableNVR;
using Kelo7310::CObservableVoiceIntercom;
using Kelo7310::CVoiceIntercom;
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

TEST_F(ExceptionMgrTest, ALostStorageServerIsLoggedOutOnce) {
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "store", "address": "192.0.2.50", "password": "Pass1234",
                                      "deviceType": 202, "ipChannels": 4, "firstIpChannel": 33 })"));
    Kelo7310::CNVRMgr* servers = Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance();
    CHandle<CNVR> store = servers->CreateNVRByIP("store", "192.0.2.50", 8000, "admin", "Pass1234");
    ASSERT_FALSE(store.Empty());
    ASSERT_TRUE(store->Login());
    const LONG userId = store->GetUserID();
    StateLog<CNVR> states(store);

    ASSERT_TRUE(simctl::DropConnection("store"));
    simctl::WaitIdle();
    EXPECT_EQ(1u, Exceptions()->QueuedCount());
    Exceptions()->ProcessQueue();
    EXPECT_EQ((std::vector<int>{CObservableNVR::StatePreLogout, CObservableNVR::StateLogout}), states.states);
    EXPECT_FALSE(store->IsLogin());
    EXPECT_EQ(0u, Exceptions()->QueuedCount());
    CExceptionMgr::ExceptionCallBack(CExceptionMgr::kExceptionExchange, userId, 0, Exceptions());
    Exceptions()->ProcessQueue();
    EXPECT_EQ(2u, states.states.size()) << "a repeat finds no server";
}

// Deletes the device from another thread as soon as its logout begins and
// lets the logout go on only once the handle is empty, as a user deleting
// the device at that moment would.
class DeleteDuringExceptionLogout : public Kelo7310::CObserver {
public:
    explicit DeleteDuringExceptionLogout(const CHandle<CDevice>& device) : m_device(device) {
        RegisterWith(m_device.GetObservable());
    }
    ~DeleteDuringExceptionLogout() override {
        if (m_deleter.joinable()) {
            m_deleter.join();
        }
        UnregisterWith(m_device.GetObservable());
    }
    void Update() override {
        if (m_started || m_device.Empty() || m_device->GetState() != CObservableDevice::StatePreLogout) {
            return;
        }
        m_started = true;
        CHandle<CDevice> device = m_device;
        m_deleter = std::thread([device] { Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->Delete(device); });
        while (!m_device.Empty()) {
            std::this_thread::yield();
        }
    }
    void Join() { m_deleter.join(); }

private:
    CHandle<CDevice> m_device;
    std::thread m_deleter;
    bool m_started = false;
};

std::string ExceptionLogLines(const kelotest::TestDir& dir) {
    std::string lines;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        lines += kelotest::ReadFileBytes(entry.path().string());
    }
    return lines;
}

TEST_F(ExceptionMgrTest, ADeviceDeletedDuringItsLogoutIsReportedAndDropped) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    const LONG userId = device->GetUserID();
    kelotest::TestDir logDir;
    StartLogService();
    ASSERT_EQ(EnableTarget(LOG_TO_FILE, logDir.Path().c_str(), 0, 0), 0);
    {
        DeleteDuringExceptionLogout deleter(device);
        CExceptionMgr::ExceptionCallBack(CExceptionMgr::kExceptionExchange, userId, 0, Exceptions());
        Exceptions()->ProcessQueue();
        deleter.Join();
    }
    DisableTarget(LOG_TO_FILE);
    EXPECT_TRUE(device.Empty());
    EXPECT_EQ(0u, Exceptions()->QueuedCount()) << "the record is dropped";
    EXPECT_TRUE(Mgr()->FindDeviceByUserID(userId).Empty());
    const std::string log = ExceptionLogLines(logDir);
    EXPECT_NE(log.find("CHandleException after receive EXCEPTION_EXCHANGE exception, Device is not existed"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Receive EXCEPTION_EXCHANGE exception, device name"), std::string::npos) << log;
}

class FailedTalkStates : public Kelo7310::CObserver {
public:
    FailedTalkStates() { RegisterWith(Intercom()); }
    ~FailedTalkStates() override { UnregisterWith(Intercom()); }
    void Update() override {
        states.push_back(Intercom()->GetState());
        onCallbackThread = std::this_thread::get_id() != testThread;
    }
    static CVoiceIntercom* Intercom() { return Kelo7310::CSingleton<CVoiceIntercom>::Instance(); }
    std::vector<int> states;
    bool onCallbackThread = false;
    std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(ExceptionMgrTest, AFailedTalkIsStoppedOnTheSdkThreadAndNothingIsQueued) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    ASSERT_TRUE(device->StartVoice());
    FailedTalkStates talk;
    ASSERT_TRUE(simctl::FailVoice("dvr"));
    simctl::WaitIdle();
    EXPECT_EQ((std::vector<int>{CObservableVoiceIntercom::StateException, CObservableVoiceIntercom::StateStop}),
              talk.states);
    EXPECT_TRUE(talk.onCallbackThread) << "stopped in the callback, not by the exception thread";
    EXPECT_EQ(0u, Exceptions()->QueuedCount());
    EXPECT_FALSE(device->IsVoice());
    EXPECT_FALSE(simctl::IsTalking("dvr"));
    EXPECT_TRUE(device->IsLogin());
}

}  // namespace
