// The device search library's stand-in over the simulated world: what it
// reports and when, and the changes it makes to devices without a login.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Orbis.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimLanSearchControl.h"

namespace {

const char* kOrbisLanScenario = R"({
  "devices": [
    { "id": "cam", "address": "192.0.2.21", "password": "Cam12345", "serial": "SN-CAM",
      "mac": "02:4b:53:00:00:21", "deviceType": 31, "deviceTypeName": "BX-2MP", "analogChannels": 1,
      "search": { "mask": "255.255.0.0", "gateway": "192.0.2.1", "ability": 96, "netFlag": 3,
                  "securityCode": "SC-1", "defaultPassword": "Factory1" } },
    { "id": "fresh", "address": "192.0.2.25", "activated": false, "serial": "SN-FRESH", "deviceType": 30,
      "analogChannels": 1 },
    { "id": "store", "address": "192.0.2.50", "password": "Store123", "serial": "SN-STORE", "deviceType": 202,
      "search": { "type": 40704 } },
    { "id": "far", "address": "198.51.100.7", "password": "Far12345", "serial": "SN-FAR", "deviceType": 31,
      "lan": false }
  ]
})";

struct OrbisSeen {
    int kind;
    std::string serial;
    std::string address;
    uint32_t type;
    uint32_t port;
    uint8_t inactive;
    std::thread::id thread;
};

std::mutex g_orbisReportsMutex;
std::vector<OrbisSeen> g_orbisReports;

void CollectOrbisReport(const ORBIS_DEVICE_INFO* info, void* user) {
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(&g_orbisReports, user);
    std::lock_guard<std::mutex> lock(g_orbisReportsMutex);
    g_orbisReports.push_back({info->iResult, std::string(info->szSerialNO, strnlen(info->szSerialNO, 48)),
                              std::string(info->szIPv4Address, strnlen(info->szIPv4Address, 16)), info->dwDeviceType,
                              info->dwPort, info->byNotActivated, std::this_thread::get_id()});
}

class OrbisSearchTest : public ::testing::Test {
protected:
    static constexpr DWORD kConnectMs = 50;

    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kOrbisLanScenario, &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_TRUE(NET_DVR_SetConnectTime(kConnectMs, 0));
        simctl::SetTime(1773144000000);
        Take();
    }
    void TearDown() override {
        ORBIS_Stop();
        simctl::Reset();
    }

    static std::vector<OrbisSeen> Take() {
        simctl::WaitIdle();
        std::lock_guard<std::mutex> lock(g_orbisReportsMutex);
        std::vector<OrbisSeen> taken;
        taken.swap(g_orbisReports);
        return taken;
    }
    static std::vector<std::string> Kinds(const std::vector<OrbisSeen>& reports) {
        std::vector<std::string> kinds;
        for (const OrbisSeen& r : reports) {
            kinds.push_back(std::to_string(r.kind) + " " + r.serial);
        }
        return kinds;
    }
    static void Start() { ASSERT_EQ(1, ORBIS_Start_V30(CollectOrbisReport, 1, &g_orbisReports)); }
    // A refused login waits out the connect time on the test's clock.
    static bool CanLogin(const char* address, uint16_t port, const char* password) {
        bool ok = false;
        std::thread attempt = simctl::StartThread([&] {
            NET_DVR_DEVICEINFO_V30 info{};
            const LONG login = NET_DVR_Login_V30(address, port, "admin", password, &info);
            ok = login >= 0;
            if (ok) {
                NET_DVR_Logout_V30(login);
            }
        });
        simctl::WaitIdle();
        simctl::AdvanceTime(kConnectMs + 1);
        attempt.join();
        return ok;
    }
    static ORBIS_NET_PARAM Moved(const char* address, uint16_t port) {
        ORBIS_NET_PARAM param{};
        std::strcpy(param.szIPv4Address, address);
        std::strcpy(param.szIPv4SubNetMask, "255.255.255.0");
        param.wPort = port;
        return param;
    }
};

TEST_F(OrbisSearchTest, ReportsEachLanDeviceOnceOnItsOwnThreadUntilStopped) {
    Start();
    const std::vector<OrbisSeen> first = Take();
    EXPECT_EQ((std::vector<std::string>{"1 SN-CAM", "1 SN-FRESH", "1 SN-STORE"}), Kinds(first));
    for (const OrbisSeen& r : first) {
        EXPECT_NE(std::this_thread::get_id(), r.thread);
    }
    EXPECT_EQ(40704u, first[2].type) << "the search type outranks the SDK type";
    EXPECT_EQ(31u, first[0].type);
    EXPECT_EQ(8000u, first[0].port);
    EXPECT_EQ(0, first[0].inactive);
    EXPECT_EQ(1, first[1].inactive);

    // Nothing changed: neither an inquiry nor the periodic search repeats them.
    EXPECT_EQ(1, ORBIS_SendInquiry());
    simctl::AdvanceTime(15000);
    EXPECT_TRUE(Take().empty());

    // A device that leaves is reported gone at the next periodic search.
    ASSERT_TRUE(simctl::DropConnection("cam"));
    simctl::AdvanceTime(14000);
    EXPECT_TRUE(Take().empty());
    simctl::AdvanceTime(1000);
    EXPECT_EQ((std::vector<std::string>{"3 SN-CAM"}), Kinds(Take()));

    EXPECT_EQ(1, ORBIS_Stop());
    EXPECT_FALSE(simctl::LanSearchRunning());
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    simctl::AdvanceTime(30000);
    EXPECT_TRUE(Take().empty()) << "no report after the stop";
    EXPECT_EQ(0, ORBIS_SendInquiry());
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_NOT_STARTED), ORBIS_GetLastError());
}

TEST_F(OrbisSearchTest, ActivationBySerialOrAddressIsOneChangeReported) {
    Start();
    Take();
    EXPECT_FALSE(CanLogin("192.0.2.25", 8000, "Fresh123"));
    EXPECT_EQ(1, ORBIS_ActivateDevice("SN-FRESH", "Fresh123"));
    std::vector<OrbisSeen> changed = Take();
    ASSERT_EQ(1u, changed.size());
    EXPECT_EQ(ORBIS_REPORT_CHANGED, changed[0].kind);
    EXPECT_EQ(0, changed[0].inactive);
    EXPECT_TRUE(CanLogin("192.0.2.25", 8000, "Fresh123"));

    // Once active, neither road activates it again.
    EXPECT_EQ(0, ORBIS_ActivateDevice("SN-FRESH", "Other123"));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_ALREADY_ACTIVE), ORBIS_GetLastError());
    NET_DVR_ACTIVATECFG record{};
    record.dwSize = sizeof(record);
    std::memcpy(record.sPassword, "Other123", 8);
    EXPECT_FALSE(NET_DVR_ActivateDevice("192.0.2.25", 8000, &record));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_DVROPRATEFAILED), NET_DVR_GetLastError());
    EXPECT_TRUE(Take().empty());

    // The SDK's road, on a device added inactive.
    ASSERT_TRUE(simctl::AddDevice(
        R"({ "id": "late", "address": "192.0.2.26", "activated": false, "serial": "SN-LATE", "deviceType": 30 })"));
    ASSERT_EQ(1, ORBIS_SendInquiry());
    EXPECT_EQ((std::vector<std::string>{"1 SN-LATE"}), Kinds(Take()));
    EXPECT_TRUE(NET_DVR_ActivateDevice("192.0.2.26", 8000, &record));
    EXPECT_EQ((std::vector<std::string>{"2 SN-LATE"}), Kinds(Take()));
    EXPECT_EQ(128u, simctl::LastRecordOf("NET_DVR_ActivateDevice").size());
    EXPECT_TRUE(CanLogin("192.0.2.26", 8000, "Other123"));
}

TEST_F(OrbisSearchTest, NetworkChangeMovesTheDeviceForLoginsAndChecksItsPassword) {
    Start();
    Take();
    const ORBIS_NET_PARAM param = Moved("192.0.2.121", 8100);

    struct Case {
        const char* mac;
        const char* password;
        unsigned error;
    } refused[] = {
        {"02:4b:53:00:00:99", "Cam12345", ORBIS_ERR_NO_DEVICE},
        {"02:4b:53:00:00:21", "wrong", ORBIS_ERR_PASSWORD},
        {"02:4b:53:00:00:21", "", ORBIS_ERR_PASSWORD},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(0, ORBIS_ModifyDeviceNetParam(c.mac, c.password, &param)) << c.mac << " " << c.password;
        EXPECT_EQ(c.error, ORBIS_GetLastError());
    }
    const ORBIS_NET_PARAM taken = Moved("192.0.2.50", 8000);
    EXPECT_EQ(0, ORBIS_ModifyDeviceNetParam("02:4b:53:00:00:21", "Cam12345", &taken));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_ADDRESS_IN_USE), ORBIS_GetLastError());
    EXPECT_TRUE(Take().empty());

    EXPECT_EQ(1, ORBIS_ModifyDeviceNetParam("02-4B-53-00-00-21", "Cam12345", &param));
    const std::vector<OrbisSeen> changed = Take();
    ASSERT_EQ(1u, changed.size());
    EXPECT_EQ(ORBIS_REPORT_CHANGED, changed[0].kind);
    EXPECT_EQ("192.0.2.121", changed[0].address);
    EXPECT_EQ(8100u, changed[0].port);
    EXPECT_TRUE(CanLogin("192.0.2.121", 8100, "Cam12345"));
    EXPECT_FALSE(CanLogin("192.0.2.21", 8000, "Cam12345"));

    // The log names the device, never the password.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("Cam12345")) << call.function;
    }
}

TEST_F(OrbisSearchTest, ResetByKeyFileOrSecurityCode) {
    ORBIS_RESET_FILE answer{};
    ASSERT_NE(0, ORBIS_GetDeviceConfig("SN-CAM", ORBIS_CONFIG_RESET_FILE, nullptr, 0, &answer, sizeof(answer)));
    ASSERT_GT(answer.dwLength, 0u);
    ASSERT_LE(answer.dwLength, 256u);
    const std::string file(reinterpret_cast<const char*>(answer.byData), answer.dwLength);

    const std::string keyPath = ::testing::TempDir() + "orbis-key.xml";
    {
        std::ofstream key(keyPath, std::ios::binary | std::ios::trunc);
        key << simctl::ResetKeyFor(file);
    }
    ORBIS_RESET_PARAM reset{};
    std::strcpy(reset.szKeyFilePath, (keyPath + ".missing").c_str());
    std::strcpy(reset.szNewPassword, "Newpass12");
    EXPECT_EQ(0, ORBIS_ResetPasswd("SN-CAM", &reset));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_KEY_FILE), ORBIS_GetLastError());

    std::strcpy(reset.szKeyFilePath, keyPath.c_str());
    EXPECT_EQ(1, ORBIS_ResetPasswd("SN-CAM", &reset));
    EXPECT_TRUE(CanLogin("192.0.2.21", 8000, "Newpass12"));
    EXPECT_FALSE(CanLogin("192.0.2.21", 8000, "Cam12345"));
    // A key works once: the device issues a new reset file after a reset.
    EXPECT_EQ(0, ORBIS_ResetPasswd("SN-CAM", &reset));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_KEY_FILE), ORBIS_GetLastError());

    EXPECT_EQ(0, ORBIS_ResetDefaultPasswd("SN-CAM", "SC-2"));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_SECURITY_CODE), ORBIS_GetLastError());
    EXPECT_EQ(1, ORBIS_ResetDefaultPasswd("SN-CAM", "SC-1"));
    EXPECT_TRUE(CanLogin("192.0.2.21", 8000, "Factory1"));

    // A device without the key abilities has no reset file; the length word
    // of the next answer is the test's to choose.
    EXPECT_EQ(0, ORBIS_GetDeviceConfig("SN-STORE", ORBIS_CONFIG_RESET_FILE, nullptr, 0, &answer, sizeof(answer)));
    EXPECT_EQ(static_cast<unsigned>(ORBIS_ERR_NOT_SUPPORTED), ORBIS_GetLastError());
    simctl::SetNextResetFileLength(300);
    ASSERT_NE(0, ORBIS_GetDeviceConfig("SN-CAM", ORBIS_CONFIG_RESET_FILE, nullptr, 0, &answer, sizeof(answer)));
    EXPECT_EQ(300u, answer.dwLength);
    std::remove(keyPath.c_str());
}

TEST_F(OrbisSearchTest, InjectedFailuresAndReportsReachTheCaller) {
    simctl::FailNextCall("ORBIS_Start_V30", 77);
    EXPECT_EQ(0, ORBIS_Start_V30(CollectOrbisReport, 1, &g_orbisReports));
    EXPECT_EQ(77u, ORBIS_GetLastError());
    EXPECT_FALSE(simctl::LanSearchRunning());
    Start();
    Take();

    // The last error belongs to the thread that failed.
    simctl::FailNextCall("ORBIS_ActivateDevice", 5);
    unsigned otherThread = 0;
    std::thread worker([&] {
        EXPECT_EQ(0, ORBIS_ActivateDevice("SN-FRESH", "Fresh123"));
        otherThread = ORBIS_GetLastError();
    });
    worker.join();
    EXPECT_EQ(5u, otherThread);
    EXPECT_EQ(77u, ORBIS_GetLastError());
    EXPECT_EQ(1u, simctl::CountCalls("ORBIS_ActivateDevice"));

    std::vector<uint8_t> bytes = simctl::LanReportOf("store");
    ASSERT_EQ(sizeof(ORBIS_DEVICE_INFO), bytes.size());
    bytes[272] = ORBIS_REPORT_RESTART;
    simctl::InjectLanReport(bytes);
    EXPECT_EQ((std::vector<std::string>{"4 SN-STORE"}), Kinds(Take()));
    EXPECT_TRUE(simctl::LanReportOf("far").empty()) << "not on the local network";
}

}  // namespace
