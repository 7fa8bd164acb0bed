#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

namespace {

class NetSdkAbilityTest : public simtest::SimTest {
protected:
    // The device's answer to one request with a buffer of `size` bytes; the
    // error number when it fails.
    static std::string Ask(LONG login, DWORD type, const std::string& request, DWORD size, DWORD* error) {
        std::vector<char> buffer(size + 1, '\0');
        std::string text = request;
        if (!NET_DVR_GetDeviceAbility(login, type, text.empty() ? nullptr : &text[0], static_cast<DWORD>(text.size()),
                                      buffer.data(), size)) {
            *error = NET_DVR_GetLastError();
            return std::string();
        }
        *error = 0;
        return std::string(buffer.data());
    }
};

TEST_F(NetSdkAbilityTest, AnswersFollowTheRequestsRootThenTheType) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"dvr","address":"192.0.2.30","password":"Pass1234","deviceType":1,
        "abilities":[{"type":17,"error":23},{"type":17,"request":"PTZAbility","text":"<PTZAbility/>"},
                     {"type":1,"fixture":"camera-basic.xml"}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.30", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    DWORD failure = 0;
    const struct {
        const char* what;
        DWORD type;
        std::string request;
        DWORD size;
        std::string answer;
        DWORD error;
    } rows[] = {
        {"root entry", 17, "<PTZAbility version=\"2.0\"><channelNO>1</channelNO></PTZAbility>", 64, "<PTZAbility/>", 0},
        {"type entry", 17, "<EventAbility version=\"2.0\"></EventAbility>", 64, "", 23},
        {"answer filling the buffer", 17, "<PTZAbility/>", 13, "<PTZAbility/>", 0},
        {"answer longer than the buffer", 17, "<PTZAbility/>", 12, "", 43},
        {"no entry", 9, "", 1024, "", 23},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Ask(login, row.type, row.request, row.size, &failure), row.answer) << row.what;
        EXPECT_EQ(failure, row.error) << row.what;
    }
    EXPECT_NE(Ask(login, 1, "", 65536, &failure).find("<HardwareCapability>"), std::string::npos);

    // Scripts: an error below a size, then twice whatever the size.
    simctl::FailAbility("dvr", 17, 43, simctl::kEveryTime, 100);
    simctl::FailAbility("dvr", 17, 1001, 2);
    const std::string ptz = "<PTZAbility/>";
    Ask(login, 17, ptz, 64, &failure);
    EXPECT_EQ(failure, 43u);
    Ask(login, 17, ptz, 100, &failure);
    EXPECT_EQ(failure, 1001u);
    Ask(login, 17, ptz, 100, &failure);
    EXPECT_EQ(failure, 1001u);
    EXPECT_EQ(Ask(login, 17, ptz, 100, &failure), ptz);
}

TEST_F(NetSdkAbilityTest, BinaryAndStandardQueries) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    auto limits = std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>();
    int32_t channel = 1;
    EXPECT_FALSE(NET_DVR_GetDeviceAbility(login, 1024, reinterpret_cast<char*>(&channel), 4,
                                          reinterpret_cast<char*>(limits.get()), 1000));
    EXPECT_EQ(NET_DVR_GetLastError(), 43u);
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, 1024, reinterpret_cast<char*>(&channel), 4,
                                         reinterpret_cast<char*>(limits.get()), sizeof(*limits)));
    EXPECT_EQ(limits->dwSize, sizeof(*limits));
    EXPECT_EQ(reinterpret_cast<const BYTE*>(limits.get())[108], static_cast<BYTE>((108 * 7 + 1024) & 0xFF));

    simctl::SetAbilityAnswer("nvr", 13003, "<VideoSourceActivationAbility/>");
    char out[64] = {};
    NET_DVR_STD_ABILITY record;
    std::memset(&record, 0, sizeof(record));
    record.lpCondBuffer = &channel;
    record.dwCondSize = 4;
    record.lpOutBuffer = out;
    record.dwOutSize = sizeof(out);
    simctl::ClearCallLog();
    ASSERT_TRUE(NET_DVR_GetSTDAbility(login, 13003, &record));
    EXPECT_STREQ(out, "<VideoSourceActivationAbility/>");
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "type=13003 request=01000000 length=4 size=64");
}

TEST(NetSdkAbilityDemo, TheAlarmPanelsFixturesCarryItsModuleElement) {
    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadDefaultScenario(&error)) << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
    ASSERT_GE(login, 0) << NET_DVR_GetLastError();
    std::vector<char> buffer(65536, '\0');
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, 1, nullptr, 0, buffer.data(), 65535));
    EXPECT_NE(std::string(buffer.data()).find("<3GModuleNo>"), std::string::npos);
    simctl::Reset();
}

}  // namespace

namespace {

// A scenario's binary capability record: zero bytes but its size word and
// the patches, in the forms of a configuration patch; what a test sets
// outranks it, and a record that does not fit is refused when loaded.
TEST_F(NetSdkAbilityTest, ScenarioBinaryRecordsCarryTheirPatches) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"dec","address":"192.0.2.30","password":"Pass1234","deviceType":706,
        "abilities":[{"type":608,"size":1184,"patches":[{"offset":1064,"u8":1},{"offset":8,"u16":513},
                     {"offset":12,"u32":16909060},{"offset":20,"text":"DC","width":4},{"offset":30,"hex":"a0b1"}]}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.30", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    std::vector<unsigned char> record(1184, 0xEE);
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, 608, nullptr, 0, reinterpret_cast<char*>(record.data()), 1184));
    std::vector<unsigned char> expected(1184, 0);
    const uint32_t size = 1184;
    std::memcpy(expected.data(), &size, 4);
    expected[1064] = 1;
    expected[8] = 0x01;
    expected[9] = 0x02;
    const unsigned char word[] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(&expected[12], word, 4);
    expected[20] = 'D';
    expected[21] = 'C';
    expected[30] = 0xA0;
    expected[31] = 0xB1;
    EXPECT_EQ(record, expected);
    EXPECT_FALSE(NET_DVR_GetDeviceAbility(login, 608, nullptr, 0, reinterpret_cast<char*>(record.data()), 1183));
    EXPECT_EQ(NET_DVR_GetLastError(), 43u);

    simctl::SetAbilityBytes("dec", 608, 1184, 1064, {0});
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, 608, nullptr, 0, reinterpret_cast<char*>(record.data()), 1184));
    EXPECT_EQ(record[1064], 0);

    const struct {
        const char* what;
        const char* entry;
        const char* says;
    } refused[] = {
        {"patch past the record", R"({"type":608,"size":8,"patches":[{"offset":6,"u32":1}]})", "8-byte record"},
        {"patches of a text answer", R"({"type":608,"text":"<a/>","patches":[]})", "only a binary record"},
        {"size beside a text", R"({"type":608,"size":8,"text":"<a/>"})", "exactly one"},
        {"a size too small for its word", R"({"type":608,"size":2})", "size"},
        {"a patch of two forms", R"({"type":608,"size":8,"patches":[{"offset":0,"u8":1,"hex":"00"}]})",
         "exactly one of u8"},
    };
    for (const auto& row : refused) {
        std::string why;
        const std::string device =
            std::string(R"({"id":"bad","address":"192.0.2.31","password":"Pass1234","deviceType":706,"abilities":[)") +
            row.entry + "]}";
        EXPECT_FALSE(simctl::AddDevice(device, &why)) << row.what;
        EXPECT_NE(why.find(row.says), std::string::npos) << row.what << ": " << why;
    }
}

}  // namespace
