#ifndef KELO_TESTS_PLATFORM_SIM_SIMTESTFIXTURE_H
#define KELO_TESTS_PLATFORM_SIM_SIMTESTFIXTURE_H

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace simtest {

// A recorder with two analog and four IP channels (33 fed by "cam", 34 by
// the unreachable "cam-off"), a camera, a camera that is cut off and a
// camera that was never activated.
inline const char* Scenario() {
    return R"({
  "devices": [
    { "id": "nvr", "address": "192.0.2.10", "port": 8000, "user": "admin", "password": "Pass1234",
      "serial": "SN-NVR-1", "deviceType": 2201, "analogChannels": 2, "ipChannels": 4,
      "firstIpChannel": 33, "zeroChannels": 1, "alarmInputs": 2, "alarmOutputs": 1, "support": 1,
      "disks": [ { "capacityMB": 1000, "freeMB": 400 } ],
      "channels": [ { "number": 33, "camera": "cam" }, { "number": 34, "camera": "cam-off" } ] },
    { "id": "cam", "address": "192.0.2.21", "password": "Cam12345", "deviceType": 31,
      "analogChannels": 1, "channels": [ { "number": 1, "name": "Door", "ptz": true } ] },
    { "id": "cam-off", "address": "192.0.2.22", "password": "Cam12345", "deviceType": 31,
      "analogChannels": 1, "online": false },
    { "id": "fresh", "address": "cam.example", "port": 8001, "activated": false,
      "deviceType": 30, "analogChannels": 1 }
  ]
})";
}

// The built-in demo installation, fresh, with the SDK initialised: the
// recorder's login, -1 (and a failed expectation) when it cannot be had.
inline LONG LoginDemoRecorder() {
    simctl::Reset();
    std::string error;
    EXPECT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
    EXPECT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
}

// The same installation's alarm panel: its login, -1 when it cannot be had.
inline LONG LoginDemoPanel() {
    simctl::Reset();
    std::string error;
    EXPECT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
    EXPECT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
}

// The SDK's record of a local calendar time, as a client fills it.
inline NET_DVR_TIME LocalSdkTime(time_t value) {
    struct tm local {};
    localtime_r(&value, &local);
    NET_DVR_TIME t{};
    t.dwYear = local.tm_year + 1900;
    t.dwMonth = local.tm_mon + 1;
    t.dwDay = local.tm_mday;
    t.dwHour = local.tm_hour;
    t.dwMinute = local.tm_min;
    t.dwSecond = local.tm_sec;
    return t;
}

// A fresh world with the scenario above and an initialised SDK whose
// connection attempts give up quickly.
class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(Scenario(), &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_TRUE(NET_DVR_SetConnectTime(50, 0));
    }

    void TearDown() override { simctl::Reset(); }

    static LONG LoginNvr(NET_DVR_DEVICEINFO_V30* info = nullptr) {
        NET_DVR_DEVICEINFO_V30 ignored{};
        return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", info ? info : &ignored);
    }

    static LONG LoginCam() {
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Cam12345", &info);
    }

    template <typename T>
    static bool Read(LONG login, DWORD command, LONG channel, T* out) {
        DWORD returned = 0;
        return NET_DVR_GetDVRConfig(login, command, channel, out, sizeof(T), &returned) != FALSE;
    }

    static std::vector<uint8_t> ReadBytes(LONG login, DWORD command, LONG channel, size_t size) {
        std::vector<uint8_t> block(size, 0xEE);
        DWORD returned = 0;
        EXPECT_TRUE(NET_DVR_GetDVRConfig(login, command, channel, block.data(), static_cast<DWORD>(size), &returned))
            << "command " << command << " channel " << channel << " error " << NET_DVR_GetLastError();
        EXPECT_EQ(returned, size);
        return block;
    }
};

// The same world with the recorder logged in and the call log empty, for
// tests that look at the calls a client makes.
class NvrTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        m_login = LoginNvr();
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
    }

    LONG m_login = -1;
};

}  // namespace simtest

#endif
