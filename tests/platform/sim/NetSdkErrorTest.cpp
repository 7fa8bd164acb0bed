#include <atomic>
#include <thread>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "sim/SimTestFixture.h"
#include "StreamClient.h"

namespace {

using simtest::SimTest;
using NetSdkErrorTest = SimTest;

void ErrorTestCallback(DWORD, LONG, LONG, void*) {}

struct SUninitialisedCall {
    const char* function;
    std::function<bool()> call;  // true when the call reported failure
};

std::vector<SUninitialisedCall> UninitialisedCalls() {
    static uint8_t block[180];
    static NET_DVR_WORKSTATE_V30 state;
    return {
        {"NET_DVR_Login_V30",
         [] {
             NET_DVR_DEVICEINFO_V30 info{};
             return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info) == -1;
         }},
        {"NET_DVR_Logout_V30", [] { return !NET_DVR_Logout_V30(0); }},
        {"NET_DVR_GetDVRConfig",
         [] { return !NET_DVR_GetDVRConfig(0, NET_DVR_GET_DEVICECFG_V40, -1, block, 180, nullptr); }},
        {"NET_DVR_SetDVRConfig", [] { return !NET_DVR_SetDVRConfig(0, NET_DVR_SET_DEVICECFG_V40, -1, block, 180); }},
        {"NET_DVR_GetDVRWorkState_V30", [] { return !NET_DVR_GetDVRWorkState_V30(0, &state); }},
        {"NET_DVR_SetExceptionCallBack_V30",
         [] { return !NET_DVR_SetExceptionCallBack_V30(0, 0, ErrorTestCallback, nullptr); }},
        {"NET_DVR_SetConnectTime", [] { return !NET_DVR_SetConnectTime(3000, 0); }},
        {"NET_DVR_SetLogToFile", [] { return !NET_DVR_SetLogToFile(0, nullptr, FALSE); }},
        {"NET_DVR_Cleanup", [] { return !NET_DVR_Cleanup(); }},
    };
}

TEST_F(NetSdkErrorTest, EveryCallFailsWithNotInitialisedBeforeInitAndAfterCleanup) {
    ASSERT_TRUE(NET_DVR_Cleanup());
    for (int round = 0; round < 2; ++round) {
        for (const SUninitialisedCall& c : UninitialisedCalls()) {
            SCOPED_TRACE(std::string(c.function) + (round == 0 ? " after cleanup" : " in a fresh world"));
            EXPECT_TRUE(c.call());
            EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOINIT));
        }
        simctl::Reset();
    }
    EXPECT_TRUE(ROV_OVO_Dazo());
    EXPECT_TRUE(ROV_OVO_Dazo()) << "a second initialisation succeeds too";
}

TEST_F(NetSdkErrorTest, LastErrorBelongsToTheThreadThatFailed) {
    // Both threads fail before either reads, so a shared store would mix them up.
    std::promise<void> bothFailed;
    std::shared_future<void> go = bothFailed.get_future().share();
    std::promise<void> firstFailed;
    std::promise<void> secondFailed;
    DWORD firstSeen = 0;
    DWORD secondSeen = 0;
    std::thread first([&] {
        NET_DVR_DEVICEINFO_V30 info{};
        NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "bad", &info);
        firstFailed.set_value();
        go.wait();
        firstSeen = NET_DVR_GetLastError();
    });
    std::thread second([&] {
        NET_DVR_Logout_V30(4711);
        secondFailed.set_value();
        go.wait();
        secondSeen = NET_DVR_GetLastError();
    });
    firstFailed.get_future().wait();
    secondFailed.get_future().wait();
    uint8_t block[10];
    EXPECT_FALSE(NET_DVR_GetDVRConfig(LoginNvr(), NET_DVR_GET_DEVICECFG_V40, -1, block, 10, nullptr));
    bothFailed.set_value();
    first.join();
    second.join();

    EXPECT_EQ(firstSeen, static_cast<DWORD>(NET_DVR_PASSWORD_ERROR));
    EXPECT_EQ(secondSeen, static_cast<DWORD>(NET_DVR_USERNOTEXIST));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    DWORD untouched = 99;
    std::thread([&] { untouched = NET_DVR_GetLastError(); }).join();
    EXPECT_EQ(untouched, static_cast<DWORD>(NET_DVR_NOERROR)) << "a new thread starts without error";
}

TEST_F(NetSdkErrorTest, ErrorMessagesByNumberOrLastError) {
    LONG number = NET_DVR_NETWORK_FAIL_CONNECT;
    EXPECT_STREQ(NET_DVR_GetErrorMsg(&number), "Failed to connect to the device.");
    number = NET_DVR_DEVICE_NOT_ACTIVATED;
    EXPECT_STREQ(NET_DVR_GetErrorMsg(&number), "The device is not activated.");
    number = 4000;
    EXPECT_STREQ(NET_DVR_GetErrorMsg(&number), "Unknown error.");

    NET_DVR_Logout_V30(4711);
    EXPECT_STREQ(NET_DVR_GetErrorMsg(nullptr),
                 "The user does not exist. Registered User ID has written off or not available.");
}

TEST_F(NetSdkErrorTest, InjectedFailuresHitOnlyTheNextCalls) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    NET_DVR_DEVICECFG_V40 cfg{};
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Read(login, NET_DVR_GET_DEVICECFG_V40, -1, &cfg));
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    }
    EXPECT_TRUE(Read(login, NET_DVR_GET_DEVICECFG_V40, -1, &cfg));

    simctl::FailNextCall("ROV_OVO_Dazo", NET_DVR_ALLOC_RESOURCE_ERROR);
    ASSERT_TRUE(NET_DVR_Cleanup());
    EXPECT_FALSE(ROV_OVO_Dazo());
    EXPECT_TRUE(ROV_OVO_Dazo());

    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), 3u);
    const auto log = simctl::CallLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().function, "ROV_OVO_Dazo");
    EXPECT_TRUE(log.back().ok);
}

TEST_F(NetSdkErrorTest, CallLatencyDelaysTheCall) {
    const LONG login = LoginNvr();
    simctl::SetTime(1709632800000LL);
    // A call with a latency returns only once the clock has moved that far.
    auto delayed = [login]() {
        std::atomic<bool> returned{false};
        bool ok = false;
        std::thread caller = simctl::StartThread([&]() {
            NET_DVR_TIME time{};
            ok = Read(login, NET_DVR_GET_TIMECFG, 0, &time);
            returned = true;
        });
        simctl::WaitIdle();
        simctl::AdvanceTime(119);
        simctl::WaitIdle();
        EXPECT_FALSE(returned);
        simctl::AdvanceTime(1);
        caller.join();
        EXPECT_TRUE(ok);
    };
    simctl::SetCallLatency("NET_DVR_GetDVRConfig", 120);
    delayed();
    simctl::ClearFaults();
    ASSERT_TRUE(simctl::SetDeviceLatency("nvr", 120));
    delayed();
}

TEST(StreamClientLib, InitialiseAndFinalise) {
    simctl::Reset();
    EXPECT_EQ(FiniStreamClientLib(), -1) << "nothing to finalise yet";
    EXPECT_EQ(InitStreamClientLib(), 0);
    EXPECT_EQ(InitStreamClientLib(), 0);
    EXPECT_EQ(FiniStreamClientLib(), 0);
    simctl::FailNextCall("InitStreamClientLib", 1);
    EXPECT_EQ(InitStreamClientLib(), -1);
    simctl::Reset();
}

}  // namespace
