#include <atomic>
#include <thread>

#include "sim/SimTestFixture.h"
#include "Zul.h"
#include "simctl/SimDeviceControl.h"

namespace {

// A recorder whose IP alarm input table lists records 1 and 4, with a
// network disk and a zero channel; a camera without audio.
const char kChannelScenario[] = R"({
  "devices": [
    { "id": "rec", "address": "192.0.2.10", "password": "Pass1234", "deviceType": 2201, "analogChannels": 2,
      "zeroChannels": 2, "alarmInputs": 1,
      "ipAlarmInputs": [ { "index": 4, "ipDevice": 2, "input": 3, "name": "Back door" },
                         { "index": 1, "ipDevice": 1, "input": 1 } ],
      "netDisks": [ { "index": 5, "address": "192.0.2.90", "directory": "/nas", "port": 2049 } ] },
    { "id": "mute", "address": "192.0.2.11", "password": "Pass1234", "deviceType": 31, "analogChannels": 1,
      "audioChannels": 0 }
  ]
})";

struct ExceptionLog {
    std::atomic<int> audio{0};
    std::atomic<LONG> login{-1};
};

void OnException(DWORD type, LONG login, LONG, void* user) {
    auto* log = static_cast<ExceptionLog*>(user);
    if (type == EXCEPTION_AUDIOEXCHANGE) {
        log->login = login;
        ++log->audio;
    }
}

class SimDeviceControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kChannelScenario, &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override { simctl::Reset(); }
    LONG m_login = -1;
};

TEST_F(SimDeviceControlTest, IPAlarmInputsNetworkDisksAndZeroZoom) {
    NET_DVR_IPALARMINCFG table{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_IPALARMINCFG, 0, &table, sizeof(table), &returned));
    EXPECT_EQ(table.struIPAlarmInInfo[0].byIPID, 0);
    EXPECT_EQ(table.struIPAlarmInInfo[1].byIPID, 1);
    EXPECT_EQ(table.struIPAlarmInInfo[4].byIPID, 2);
    EXPECT_EQ(table.struIPAlarmInInfo[4].byAlarmIn, 3);

    NET_DVR_ALARMINCFG_V30 input{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 36, &input, sizeof(input), &returned));
    EXPECT_STREQ(reinterpret_cast<const char*>(input.sAlarmInName), "Back door");
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 34, &input, sizeof(input), &returned))
        << "a gap of the table";
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_ERRORALARMPORT));

    NET_DVR_NET_DISKCFG disks{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_NET_DISKCFG, 0, &disks, sizeof(disks), &returned));
    EXPECT_STREQ(reinterpret_cast<const char*>(disks.struNetDiskParam[5].sDirectory), "/nas");
    EXPECT_EQ(disks.struNetDiskParam[4].sDirectory[0], 0);

    NET_DVR_ZERO_ZOOMCFG zoom{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 2, &zoom, sizeof(zoom), &returned));
    zoom.fX = 0.75f;
    zoom.byState = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, NET_DVR_SET_ZERO_ZOOM, 2, &zoom, sizeof(zoom)));
    NET_DVR_ZERO_ZOOMCFG first{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 1, &first, sizeof(first), &returned));
    EXPECT_EQ(first.byState, 0) << "one block per zero channel";
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZERO_ZOOM, 3, &first, sizeof(first), &returned));
}

TEST_F(SimDeviceControlTest, CommandFaultsAndDelays) {
    NET_DVR_ALARMINCFG_V30 input{};
    DWORD returned = 0;
    simctl::FailCommand("rec", NET_DVR_GET_ALARMINCFG_V30, simctl::kAnyChannel, NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 0, &input, sizeof(input), &returned));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    NET_DVR_ZEROCHANCFG zero{};
    EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZEROCHANCFG, 1, &zero, sizeof(zero), &returned))
        << "another command answers";
    EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 36, &input, sizeof(input), &returned));
    EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ALARMINCFG_V30, 0, &input, sizeof(input), &returned));

    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetCommandDelay("rec", NET_DVR_GET_ZEROCHANCFG, 500);
    std::atomic<bool> done{false};
    std::thread reader([&] {
        NET_DVR_ZEROCHANCFG block{};
        DWORD size = 0;
        NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_ZEROCHANCFG, 1, &block, sizeof(block), &size);
        done = true;
    });
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(done);
    ZUL_Clock_Advance(500);
    reader.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(simctl::DelayedCommandsWaiting(), 0);
    ZUL_Clock_UseReal();
}

TEST_F(SimDeviceControlTest, VoiceTalkAndBroadcast) {
    ExceptionLog log;
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, OnException, &log));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG mute = NET_DVR_Login_V30("192.0.2.11", 8000, "admin", "Pass1234", &info);
    EXPECT_EQ(NET_DVR_StartVoiceCom_V30(mute, 1, TRUE, nullptr, nullptr), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));

    const LONG talk = NET_DVR_StartVoiceCom_V30(m_login, 1, TRUE, nullptr, nullptr);
    ASSERT_GE(talk, 0);
    EXPECT_EQ(NET_DVR_StartVoiceCom_V30(m_login, 1, TRUE, nullptr, nullptr), -1) << "one talk per device";
    EXPECT_FALSE(simctl::FailVoice("mute"));
    EXPECT_TRUE(simctl::FailVoice("rec"));
    while (log.audio == 0) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(NET_DVR_SetExceptionCallBack_V30(0, 0, nullptr, nullptr));
    EXPECT_EQ(log.audio, 1);
    EXPECT_EQ(log.login, m_login);
    EXPECT_TRUE(NET_DVR_StopVoiceCom(talk));
    EXPECT_FALSE(NET_DVR_StopVoiceCom(talk));

    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), -1) << "no broadcast runs";
    ASSERT_TRUE(NET_DVR_ClientAudioStart_V30(nullptr, nullptr));
    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), 0);
    EXPECT_EQ(NET_DVR_AddDVR_V30(m_login, 1), 1);
    EXPECT_TRUE(NET_DVR_DelDVR_V30(0));
    EXPECT_EQ(simctl::BroadcastMemberCount(), 1);
    EXPECT_TRUE(NET_DVR_ClientAudioStop());
    EXPECT_EQ(simctl::BroadcastMemberCount(), 0);
}

}  // namespace
