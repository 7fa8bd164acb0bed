#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "sim/SimTestFixture.h"
#include "StreamClient.h"
#include "Zul.h"

namespace {

using NetSdkResolveTest = simtest::SimTest;

const char kResolveServer[] = R"({ "id": "names", "address": "192.0.2.70", "port": 7071, "devices": [
    { "device": "nvr", "name": "site-a" }, { "device": "cam", "name": "door-cam", "serial": false } ] })";

std::string WithAddressServer() {
    std::string scenario = simtest::Scenario();
    const size_t end = scenario.rfind('}');
    return scenario.substr(0, end) + R"(, "addressServers": [ )" + kResolveServer + " ] }";
}

TEST_F(NetSdkResolveTest, LookupsByNameAndSerial) {
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(WithAddressServer(), &error)) << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    struct SCase {
        const char* what;
        const char* name;
        const char* serial;
        DWORD error;
        const char* address;
        DWORD port;
    } const cases[] = {
        {"registered name", "site-a", "", 0, "192.0.2.10", 8000},
        {"serial number", "", "SN-NVR-1", 0, "192.0.2.10", 8000},
        {"both keys of one device", "site-a", "SN-NVR-1", 0, "192.0.2.10", 8000},
        {"known by name only", "", "", NET_DVR_PARAMETER_ERROR, nullptr, 0},
        {"unknown name", "site-b", "", NET_DVR_RESOLVE_NOTREGISTERED, nullptr, 0},
        {"serial of a device known by name only", "", "cam", NET_DVR_RESOLVE_NOTREGISTERED, nullptr, 0},
        {"keys of two devices", "door-cam", "SN-NVR-1", NET_DVR_RESOLVE_NOTREGISTERED, nullptr, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        char address[NET_DVR_RESOLVE_ADDR_LEN] = {0};
        DWORD port = 0;
        const BOOL ok = NET_DVR_GetDVRIPByResolveSvr_EX(
            "192.0.2.70", 7071, reinterpret_cast<const BYTE*>(c.name), static_cast<WORD>(std::strlen(c.name)),
            reinterpret_cast<const BYTE*>(c.serial), static_cast<WORD>(std::strlen(c.serial)), address, &port);
        EXPECT_EQ(ok != FALSE, c.error == 0);
        if (c.error == 0) {
            EXPECT_STREQ(address, c.address);
            EXPECT_EQ(port, c.port);
        } else {
            EXPECT_EQ(NET_DVR_GetLastError(), c.error);
        }
    }
    char address[NET_DVR_RESOLVE_ADDR_LEN] = {0};
    // The key ends at its length, not at the end of the caller's text.
    EXPECT_TRUE(NET_DVR_GetDVRIPByResolveSvr("192.0.2.70", 7071, reinterpret_cast<const BYTE*>("door-cam-2"), 8,
                                             nullptr, 0, address));
    EXPECT_STREQ(address, "192.0.2.21");
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRIPByResolveSvr"), 1u);
}

TEST_F(NetSdkResolveTest, AnUnknownServerFailsAfterTheConnectTimeOnTheClock) {
    // A minute of connect time passes in steps of the manual clock: the call
    // ends once the clock has moved that far, however little real time passed.
    ZUL_Clock_SetManual(1700000000000LL);
    ASSERT_TRUE(NET_DVR_SetConnectTime(60000, 0));
    std::atomic<bool> done{false};
    std::atomic<DWORD> error{0};
    std::atomic<uint64_t> waited{0};
    std::thread caller([&] {
        const uint64_t start = ZUL_GetTimeTick64();
        char address[NET_DVR_RESOLVE_ADDR_LEN] = {0};
        if (!NET_DVR_GetDVRIPByResolveSvr("192.0.2.71", 7071, nullptr, 0, reinterpret_cast<const BYTE*>("x"), 1,
                                          address)) {
            error = NET_DVR_GetLastError();
        }
        waited = ZUL_GetTimeTick64() - start;
        done = true;
    });
    while (!done.load()) {
        ZUL_Clock_Advance(1000);
        std::this_thread::yield();
    }
    caller.join();
    ZUL_Clock_UseReal();
    EXPECT_EQ(error.load(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_GE(waited.load(), 60000u);
}

TEST_F(NetSdkResolveTest, MediaServerConfiguration) {
    ASSERT_TRUE(simctl::LoadScenarioText(
        R"({ "devices": [], "mediaServers": [ { "id": "relay", "address": "192.0.2.60", "portPoolLower": 20000,
             "portPoolUpper": 20400 } ] })"));
    EXPECT_EQ(MF_ClientInit("192.0.2.60", MF_MANAGEMENT_PORT), 0) << "the library is not initialised";
    ASSERT_EQ(InitStreamClientLib(), 0);
    EXPECT_EQ(MF_ClientInit("192.0.2.60", 554), 0) << "only the management port answers";
    const int client = MF_ClientInit("192.0.2.60", MF_MANAGEMENT_PORT);
    ASSERT_NE(client, 0);
    unsigned short lower = 0, upper = 0, listen = 0;
    int error = 0;
    ASSERT_EQ(MF_StateQuery(client, nullptr, nullptr, &lower, &upper, &listen, &error), 0);
    EXPECT_EQ(lower, 20000);
    EXPECT_EQ(upper, 20400);
    EXPECT_EQ(listen, 554);
    EXPECT_NE(MF_ClientRemoteConfig(client, 8554, MF_MANAGEMENT_PORT, 100, 200, &error), 0);
    EXPECT_EQ(error, MF_ERR_PARAMETER) << "upper limit below the lower";
    simctl::FailNextCall("MF_ClientRemoteConfig", 33);
    EXPECT_NE(MF_ClientRemoteConfig(client, 8554, MF_MANAGEMENT_PORT, 30400, 30000, &error), 0);
    EXPECT_EQ(error, 33);
    ASSERT_EQ(MF_ClientRemoteConfig(client, 8554, MF_MANAGEMENT_PORT, 30400, 30000, &error), 0);
    ASSERT_EQ(MF_StateQuery(client, nullptr, nullptr, &lower, &upper, &listen, &error), 0);
    EXPECT_EQ(listen, 8554);
    EXPECT_EQ(MF_ClientDestroy(client), 0);
    EXPECT_NE(MF_ClientDestroy(client), 0);
    EXPECT_EQ(simctl::CountCalls("MF_ClientRemoteConfig"), 3u);
}

TEST(ZulResolverTest, TestNamesReplaceTheSystemResolver) {
    ZUL_RESOLVER resolver{[](void*, const char* host, ZUL_ADDRINFO* records, unsigned int) {
                              if (std::strcmp(host, "known.example") != 0) {
                                  return 0;
                              }
                              records[0].family = ZUL_AF_INET;
                              const unsigned char address[4] = {192, 0, 2, 9};
                              std::memcpy(records[0].address, address, 4);
                              return 1;
                          },
                          nullptr};
    ZUL_SetResolver(&resolver);
    ZUL_ADDRINFO* list = nullptr;
    ASSERT_EQ(ZUL_GetAddressInfo("known.example", &list), 0);
    EXPECT_EQ(list->address[3], 9);
    ZUL_FreeAddressInfo(list);
    EXPECT_EQ(ZUL_GetAddressInfo("localhost", &list), -1) << "no name reaches the system";
    ASSERT_EQ(ZUL_GetAddressInfo("192.0.2.33", &list), 0) << "numeric addresses are read as they are";
    EXPECT_EQ(list->address[3], 33);
    ZUL_FreeAddressInfo(list);
    ZUL_SetResolver(nullptr);
}

}  // namespace
