// The recorder asked for the channels of a camera device (6165): found at
// the request's address and port, logged in with the request's account,
// answered one page of 64 at a time; refusals by their numbers.
#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "xrnetsdk/NetSdkDeviceChannels.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace netsdkdevicechannels {
namespace {

using NetSdkDeviceChannelsTest = simtest::NvrTest;

constexpr DWORD kChannelsCommand = 6165;

// The request byte by byte: size 300, page (4), address kind (6), user (8),
// password (40), domain (56), IPv4 (120), IPv6 (136), port (264).
std::vector<uint8_t> ChannelsRequest(int page, int kind, const char* domain, const char* ipv4, const char* ipv6,
                                     uint16_t port, const char* user, const char* password) {
    std::vector<uint8_t> bytes(300, 0);
    const uint32_t size = 300;
    std::memcpy(bytes.data(), &size, 4);
    bytes[4] = static_cast<uint8_t>(page);
    bytes[6] = static_cast<uint8_t>(kind);
    std::memcpy(bytes.data() + 8, user, std::strlen(user));
    std::memcpy(bytes.data() + 40, password, std::strlen(password));
    std::memcpy(bytes.data() + 56, domain, std::strlen(domain));
    std::memcpy(bytes.data() + 120, ipv4, std::strlen(ipv4));
    std::memcpy(bytes.data() + 136, ipv6, std::strlen(ipv6));
    std::memcpy(bytes.data() + 264, &port, 2);
    return bytes;
}

struct SChannelsAnswer {
    bool ok = false;
    DWORD error = 0;
    uint32_t count = 0;
    std::vector<int> listed;  // places of the page with state 0
};

SChannelsAnswer AskChannels(LONG login, std::vector<uint8_t> request, DWORD outSize = 104) {
    std::vector<uint8_t> answer(outSize, 0xEE);
    SChannelsAnswer result;
    result.ok = NET_DVR_GetDeviceConfig(login, kChannelsCommand, 0, request.data(), static_cast<DWORD>(request.size()),
                                        nullptr, answer.data(), outSize) != 0;
    result.error = result.ok ? 0 : NET_DVR_GetLastError();
    if (result.ok) {
        std::memcpy(&result.count, answer.data() + 4, 4);
        for (int i = 0; i < 64; ++i) {
            if (answer[8 + i] == 0) {
                result.listed.push_back(i);
            }
        }
    }
    return result;
}

void AddChannelsEncoder() {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "enc70", "name": "Encoder 70", "address": "192.0.2.170", "port": 8020,
        "password": "Enc12345", "serial": "KS-ENC-70", "mac": "02:4b:53:00:01:70", "deviceType": 4,
        "analogChannels": 2, "offeredChannels": 70,
        "ipv6Addresses": [ { "address": "2001:db8::170" } ] })",
                                  &error))
        << error;
}

std::vector<int> ChannelsRange(int from, int to) {
    std::vector<int> range;
    for (int i = from; i < to; ++i) {
        range.push_back(i);
    }
    return range;
}

TEST_F(NetSdkDeviceChannelsTest, PagesOfTheDeviceAtTheRequestsAddress) {
    AddChannelsEncoder();
    struct SCase {
        const char* name;
        int page;
        int kind;
        const char* domain;
        const char* ipv4;
        const char* ipv6;
        std::vector<int> listed;
    };
    const SCase cases[] = {
        {"IPv4, page 0", 0, 0, "", "192.0.2.170", "::", ChannelsRange(0, 64)},
        {"IPv4, page 1", 1, 0, "", "192.0.2.170", "::", ChannelsRange(0, 6)},
        {"IPv4, past the last", 2, 0, "", "192.0.2.170", "::", {}},
        {"IPv6 address", 0, 0, "", "0.0.0.0", "2001:db8::170", ChannelsRange(0, 64)},
        {"domain: the device's address as its name", 1, 1, "192.0.2.170", "0.0.0.0", "", ChannelsRange(0, 6)},
    };
    for (const SCase& c : cases) {
        const SChannelsAnswer answer =
            AskChannels(m_login, ChannelsRequest(c.page, c.kind, c.domain, c.ipv4, c.ipv6, 8020, "admin", "Enc12345"));
        ASSERT_TRUE(answer.ok) << c.name << ": error " << answer.error;
        EXPECT_EQ(70u, answer.count) << c.name;
        EXPECT_EQ(c.listed, answer.listed) << c.name;
    }
    // Without a count of its own a device offers its video inputs.
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "cam3", "address": "192.0.2.173", "password": "Cam12345",
        "serial": "KS-CAM-173", "mac": "02:4b:53:00:01:73", "deviceType": 31, "analogChannels": 3 })",
                                  &error))
        << error;
    const SChannelsAnswer own =
        AskChannels(m_login, ChannelsRequest(0, 0, "", "192.0.2.173", "::", 8000, "admin", "Cam12345"));
    ASSERT_TRUE(own.ok) << own.error;
    EXPECT_EQ(3u, own.count);
    EXPECT_EQ(own.listed, (std::vector<int>{0, 1, 2}));
    // The log names the page and the address, never the password.
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(std::string::npos, calls.front().detail.find("page=0")) << calls.front().detail;
    EXPECT_NE(std::string::npos, calls.front().detail.find("192.0.2.170")) << calls.front().detail;
    for (const simctl::CallRecord& call : calls) {
        EXPECT_EQ(std::string::npos, call.detail.find("Enc12345")) << call.detail;
    }
}

TEST_F(NetSdkDeviceChannelsTest, RefusalsByTheirNumbers) {
    AddChannelsEncoder();
    std::vector<uint8_t> wrongSize = ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "admin", "Enc12345");
    wrongSize[0] = 45;
    std::vector<uint8_t> shortRequest = ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "admin", "Enc12345");
    shortRequest.resize(296);
    struct SCase {
        const char* name;
        std::vector<uint8_t> request;
        DWORD outSize;
        DWORD error;
    };
    const SCase cases[] = {
        {"wrong password", ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "admin", "nope"), 104, 1},
        {"wrong user", ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "guest", "Enc12345"), 104, 1},
        {"nobody at the address", ChannelsRequest(0, 0, "", "192.0.2.171", "::", 8020, "admin", "Enc12345"), 104, 7},
        {"another port", ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8000, "admin", "Enc12345"), 104, 7},
        {"no address at all", ChannelsRequest(0, 0, "", "", "", 8020, "admin", "Enc12345"), 104, 7},
        {"a wrong size word", wrongSize, 104, 17},
        {"a short request", shortRequest, 104, 17},
        {"a short answer", ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "admin", "Enc12345"), 100, 17},
    };
    for (const SCase& c : cases) {
        const SChannelsAnswer answer = AskChannels(m_login, c.request, c.outSize);
        EXPECT_FALSE(answer.ok) << c.name;
        EXPECT_EQ(c.error, answer.error) << c.name;
    }
    // An offline device answers as nobody does.
    ASSERT_TRUE(simctl::DropConnection("enc70"));
    EXPECT_EQ(7u,
              AskChannels(m_login, ChannelsRequest(0, 0, "", "192.0.2.170", "::", 8020, "admin", "Enc12345")).error);
}

TEST_F(NetSdkDeviceChannelsTest, AFaultAimsAtOnePage) {
    AddChannelsEncoder();
    // The second call of the command fails; a channel filter names the page.
    simctl::FailNthCall("NET_DVR_GetDeviceConfig", 23, 2, kChannelsCommand);
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", 24, 1, kChannelsCommand, 3);
    std::vector<DWORD> errors;
    for (int page : {0, 1, 2, 3}) {
        errors.push_back(
            AskChannels(m_login, ChannelsRequest(page, 0, "", "192.0.2.170", "::", 8020, "admin", "Enc12345")).error);
    }
    EXPECT_EQ(errors, (std::vector<DWORD>{0, 23, 0, 24}));
}

}  // namespace
}  // namespace netsdkdevicechannels
