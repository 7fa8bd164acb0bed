#include <atomic>
#include <thread>
#include <cstring>
#include <string>

#include "sim/SimTestFixture.h"
#include "TestDir.h"

namespace {

using simtest::SimTest;
using NetSdkLoginTest = SimTest;

struct SLoginCase {
    const char* what;
    const char* address;
    WORD port;
    const char* user;
    const char* password;
    DWORD error;  // 0: the login succeeds
};

TEST_F(NetSdkLoginTest, OutcomesByDeviceAndAccount) {
    const SLoginCase cases[] = {
        {"right account", "192.0.2.10", 8000, "admin", "Pass1234", 0},
        {"names compare without case", "CAM.example", 8001, "admin", "", NET_DVR_DEVICE_NOT_ACTIVATED},
        {"wrong password", "192.0.2.10", 8000, "admin", "Pass12345", NET_DVR_PASSWORD_ERROR},
        {"password is case-sensitive", "192.0.2.10", 8000, "admin", "pass1234", NET_DVR_PASSWORD_ERROR},
        {"unknown user", "192.0.2.10", 8000, "guest", "Pass1234", NET_DVR_PASSWORD_ERROR},
        {"nobody at the port", "192.0.2.10", 8001, "admin", "Pass1234", NET_DVR_NETWORK_FAIL_CONNECT},
        {"nobody at the address", "192.0.2.99", 8000, "admin", "Pass1234", NET_DVR_NETWORK_FAIL_CONNECT},
        {"device cut off", "192.0.2.22", 8000, "admin", "Cam12345", NET_DVR_NETWORK_FAIL_CONNECT},
        {"not activated", "cam.example", 8001, "admin", "anything", NET_DVR_DEVICE_NOT_ACTIVATED},
    };
    for (const SLoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(c.address, c.port, c.user, c.password, &info);
        if (c.error == 0) {
            EXPECT_GE(login, 0);
        } else {
            EXPECT_EQ(login, -1);
            EXPECT_EQ(NET_DVR_GetLastError(), c.error);
        }
    }
}

TEST_F(NetSdkLoginTest, SuccessFillsTheDeviceInformationBlock) {
    NET_DVR_DEVICEINFO_V30 info;
    std::memset(&info, 0xEE, sizeof(info));
    ASSERT_GE(LoginNvr(&info), 0);

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.sSerialNumber)), "SN-NVR-1");
    const auto* raw = reinterpret_cast<const uint8_t*>(&info);
    EXPECT_EQ(raw[52], 2) << "analog channels";
    EXPECT_EQ(raw[53], 1) << "first channel number";
    EXPECT_EQ(raw[55], 4) << "IP channels";
    EXPECT_EQ(raw[56], 1) << "zero channels";
    EXPECT_EQ(raw[59], 1) << "support flags";
    EXPECT_EQ(raw[62] | (raw[63] << 8), 2201) << "device type";
    EXPECT_EQ(info.byAlarmInPortNum, 2);
    EXPECT_EQ(info.byAlarmOutPortNum, 1);
    EXPECT_EQ(info.byDiskNum, 1);
    EXPECT_EQ(info.byStartDChan, 33);
    EXPECT_EQ(info.byRes[9], 0) << "the block is cleared, not left as the caller gave it";
}

TEST_F(NetSdkLoginTest, SerialNumberMayFillAllFortyEightBytes) {
    const std::string serial(48, 'S');
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"long","address":"192.0.2.30","password":"Pass1234",)"
                                  R"("deviceType":31,"serial":")" +
                                  serial + R"("})"));
    NET_DVR_DEVICEINFO_V30 info{};
    ASSERT_GE(NET_DVR_Login_V30("192.0.2.30", 8000, "admin", "Pass1234", &info), 0);
    EXPECT_EQ(std::memcmp(info.sSerialNumber, serial.data(), 48), 0);
    EXPECT_EQ(info.byAlarmInPortNum, 0) << "the serial number does not run into the next field";
}

TEST_F(NetSdkLoginTest, UnreachableDeviceFailsOnlyAfterTheConnectTime) {
    ASSERT_TRUE(NET_DVR_SetConnectTime(150, 0));
    simctl::SetTime(1709632800000LL);
    std::atomic<bool> returned{false};
    LONG login = 0;
    DWORD error = 0;
    std::thread caller = simctl::StartThread([&]() {
        NET_DVR_DEVICEINFO_V30 info{};
        login = NET_DVR_Login_V30("192.0.2.99", 8000, "admin", "x", &info);
        error = NET_DVR_GetLastError();
        returned = true;
    });
    simctl::WaitIdle();
    simctl::AdvanceTime(149);
    simctl::WaitIdle();
    EXPECT_FALSE(returned);  // still trying
    simctl::AdvanceTime(1);
    caller.join();
    EXPECT_EQ(login, -1);
    EXPECT_EQ(error, static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
}

TEST_F(NetSdkLoginTest, EachLoginHasItsOwnIdUntilLogout) {
    const LONG first = LoginNvr();
    const LONG second = LoginNvr();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(simctl::LoginCount("nvr"), 2);

    EXPECT_TRUE(NET_DVR_Logout_V30(first));
    EXPECT_EQ(simctl::LoginCount("nvr"), 1);
    NET_DVR_TIME time{};
    EXPECT_FALSE(Read(first, NET_DVR_GET_TIMECFG, 0, &time));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_USERNOTEXIST));
    EXPECT_FALSE(NET_DVR_Logout_V30(first));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_USERNOTEXIST));
    EXPECT_TRUE(Read(second, NET_DVR_GET_TIMECFG, 0, &time)) << "the other login goes on";
}

TEST_F(NetSdkLoginTest, CleanupEndsEveryLogin) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    ASSERT_TRUE(NET_DVR_Cleanup());
    ASSERT_TRUE(ROV_OVO_Dazo());
    EXPECT_EQ(simctl::LoginCount("nvr"), 0);
    EXPECT_FALSE(NET_DVR_Logout_V30(login));
}

// Device passwords are handed to the SDK only to log in: neither the call
// log nor the SDK's own log file may keep them.
TEST_F(NetSdkLoginTest, PasswordsStayOutOfTheLogs) {
    kelotest::TestDir dir;
    ASSERT_TRUE(NET_DVR_SetLogToFile(3, dir.Path().c_str(), TRUE));
    ASSERT_GE(LoginNvr(), 0);
    NET_DVR_DEVICEINFO_V30 info{};
    EXPECT_EQ(NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Wrong9876", &info), -1);

    const std::string file = kelotest::ReadFileBytes(dir.File("XRNetSDK.log"));
    EXPECT_NE(file.find("NET_DVR_Login_V30"), std::string::npos);
    EXPECT_NE(file.find("user=admin"), std::string::npos);
    for (const char* secret : {"Pass1234", "Wrong9876"}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            EXPECT_EQ(record.detail.find(secret), std::string::npos) << record.function;
        }
    }
    EXPECT_TRUE(NET_DVR_SetLogToFile(0, nullptr, FALSE));
}

}  // namespace
