#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sim/SimTestFixture.h"
#include "xrnetsdk/NetSdkMatrix.h"

namespace {

// A main panel whose slots hold a decoder and an encoder of the world and
// a server board known only by its address.
const char* const kMatrixBoardsScenario = R"({
  "devices": [
    { "id": "panel", "address": "192.0.2.80", "password": "Pass1234", "deviceType": 301, "nat": true,
      "boards": [
        { "slot": 2, "type": 1, "device": "dec" },
        { "slot": 5, "type": 2, "device": "enc" },
        { "slot": 9, "type": 12, "address": "192.0.2.89" },
        { "slot": 3, "type": 1, "device": "dec2" }
      ] },
    { "id": "dec", "address": "192.0.2.81", "port": 8010, "user": "board", "password": "Dec12345",
      "serial": "SN-DEC-81", "deviceType": 309, "registered": false, "lan": false },
    { "id": "dec2", "address": "192.0.2.82", "password": "Dec12345", "deviceType": 309 },
    { "id": "enc", "address": "192.0.2.85", "password": "Enc12345", "serial": "SN-ENC-85", "deviceType": 305,
      "analogChannels": 4 }
  ]
})";

class SimMatrixBoardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KELO_SIM_SCENARIO");
        simctl::Reset();
    }
    void TearDown() override { simctl::Reset(); }
};

TEST_F(SimMatrixBoardsTest, EachBoardIsARecordWithItsDevicesLoginAndTheAbilityCountsThemByKind) {
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(kMatrixBoardsScenario, &error)) << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.80", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0) << NET_DVR_GetLastError();

    auto all = std::make_unique<NET_DVR_ALLSUBSYSTEMINFO_V40>();
    std::memset(all.get(), 0, sizeof(*all));
    all->dwSize = sizeof(*all);
    ASSERT_TRUE(NET_DVR_MatrixGetSubSystemInfo_V40(login, all.get())) << NET_DVR_GetLastError();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(all.get());
    const auto record = [bytes](int i) { return bytes + 4 + 732 * i; };
    const auto text = [](const uint8_t* at) { return std::string(reinterpret_cast<const char*>(at)); };

    EXPECT_EQ(1, record(0)[0]);
    EXPECT_EQ(2, record(0)[3]) << "the slot byte";
    EXPECT_EQ("192.0.2.81", text(record(0) + 8));
    EXPECT_EQ("255.255.255.0", text(record(0) + 152));
    EXPECT_EQ("192.0.2.1", text(record(0) + 296));
    EXPECT_EQ(8010, record(0)[440] | record(0)[441] << 8);
    EXPECT_EQ("board", text(record(0) + 448));
    EXPECT_EQ("Dec12345", text(record(0) + 480));
    EXPECT_EQ("SN-DEC-81", text(record(0) + 624));
    EXPECT_EQ(2, record(1)[0]);
    EXPECT_EQ(5, record(1)[3]);
    EXPECT_EQ("Enc12345", text(record(1) + 480));
    EXPECT_EQ(12, record(2)[0]);
    EXPECT_EQ("192.0.2.89", text(record(2) + 8));
    EXPECT_EQ("", text(record(2) + 448)) << "a server board has no account";
    EXPECT_EQ(1, record(3)[0]);
    EXPECT_EQ(0, record(4)[0]) << "the list ends with the boards";

    std::vector<uint8_t> ability(25624, 0);
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, VIDEOPLATFORM_ABILITY_V40, nullptr, 0,
                                         reinterpret_cast<char*>(ability.data()), ability.size()));
    EXPECT_EQ(2, ability[4]) << "decoders";
    EXPECT_EQ(1, ability[5]) << "encoders";
    EXPECT_EQ(1, ability[6]) << "NAT supported";
    EXPECT_EQ(0, ability[9]) << "no alarm board";
    EXPECT_EQ(1, ability[14]) << "the server board";

    NET_DVR_DEVICEINFO_V30 board{};
    const LONG decoder = NET_DVR_Login_V30(text(record(0) + 8).c_str(), 8010, "board", "Dec12345", &board);
    EXPECT_GE(decoder, 0) << "the record's login reaches the board";
    EXPECT_EQ(309, board.wDevType);
}

TEST_F(SimMatrixBoardsTest, ABoardListThatNamesNoDeviceOrBothKindsIsRefused) {
    const struct {
        const char* boards;
        const char* fault;
    } rows[] = {
        {R"([{ "slot": 1, "type": 1, "device": "nobody" }])", "no other device has the id 'nobody'"},
        {R"([{ "slot": 1, "type": 1, "device": "dec", "address": "192.0.2.9" }])", "exactly one of device and address"},
        {R"([{ "slot": 1, "type": 1 }])", "exactly one of device and address"},
        {R"([{ "slot": 1, "type": 3, "address": "192.0.2.9" }])", "expected 1 decoder"},
        {R"([{ "slot": 1, "type": 12, "address": "192.0.2.9" }, { "slot": 1, "type": 12, "address": "192.0.2.8" }])",
         "1 is listed twice"},
    };
    for (const auto& row : rows) {
        const std::string scenario = std::string(R"({ "devices": [ { "id": "panel", "address": "192.0.2.80",
            "password": "Pass1234", "deviceType": 301, "boards": )") +
                                     row.boards + R"( }, { "id": "dec", "address": "192.0.2.81",
            "password": "Pass1234", "deviceType": 309 } ] })";
        std::string error;
        EXPECT_FALSE(simctl::LoadScenarioText(scenario, &error)) << row.boards;
        EXPECT_NE(std::string::npos, error.find(row.fault)) << error;
        EXPECT_NE(std::string::npos, error.find("devices[0].boards[")) << error;
    }
}

}  // namespace
