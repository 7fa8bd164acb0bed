#include "AbsStreamConfigWithSameGet.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace streamconfig {
namespace {

// The record schedule of a channel: 508 bytes, its size in the first word.
constexpr int kGet = 1004;
constexpr int kSet = 1005;
struct SRecord {
    uint8_t bytes[508];
};

// The template with its maps in view.
class CProbe : public YKConfig::AbsStreamConfigWithSameGet<SRecord> {
public:
    CProbe(int get = kGet, int set = kSet) : AbsStreamConfigWithSameGet<SRecord>(get, set) {}
    // 0 none, 1 working only, 2 device only, 3 both.
    int Copies(int channel) const {
        return (Find(m_mapWorking, channel) ? 1 : 0) | (Find(m_mapDevice, channel) ? 2 : 0);
    }
    const SRecord* Working(int channel) const { return Find(m_mapWorking, channel); }
    const SRecord* Device(int channel) const { return Find(m_mapDevice, channel); }
};
constexpr int kNone = 0, kWorking = 1, kDevice = 2, kBoth = 3;

class StreamConfigTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        // A sentinel that shows whether a case recorded an error.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }

    static size_t Gets() { return simctl::CountCalls("NET_DVR_GetDVRConfig"); }
    static size_t Sets() { return simctl::CountCalls("NET_DVR_SetDVRConfig"); }
    static int ErrorKind() { return CYKRemErrorCode::KindOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }

    // The device's record with one byte past the size word changed.
    SRecord Edited(uint8_t value, int channel = 1) {
        SRecord record{};
        CProbe reader;
        reader.SetUserID(m_login);
        EXPECT_EQ(reader.GetConfig(&record, channel, 0), 1);
        record.bytes[100] = value;
        return record;
    }

    std::vector<uint8_t> OnDevice(int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("nvr", kGet, channel, &block));
        return block;
    }
};

TEST_F(StreamConfigTest, WithoutLoginOrCommandNothingReachesTheDevice) {
    SRecord record{};
    struct SCase {
        const char* name;
        int login;  // -1: none, 1: the fixture's
        int get, set;
    } cases[] = {
        {"no login", -1, kGet, kSet},
        {"no read command", 1, -999, kSet},
        {"no write command", 1, kGet, -999},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProbe accessor(c.get, c.set);
        accessor.SetUserID(c.login < 0 ? -1 : m_login);
        if (c.get == -999) {
            EXPECT_EQ(accessor.GetConfig(&record, 1, 0), 0);
            EXPECT_EQ(accessor.GetConfig(nullptr, 1, 1), 0);
        }
        if (c.login < 0) {
            EXPECT_EQ(accessor.GetConfig(&record, 1, 0), 0);
            EXPECT_EQ(accessor.SetConfig(&record, 1), 0);
            EXPECT_EQ(accessor.Copies(1), kNone);
        } else {
            ASSERT_EQ(accessor.SetConfig(&record, 1), 1);
        }
        if (c.set == -999 || c.login < 0) {
            EXPECT_EQ(accessor.UpdateToDevice(1), 0);
        }
        EXPECT_EQ(Gets() + Sets(), 0u);
        EXPECT_EQ(ErrorKind(), 0);
        EXPECT_EQ(ErrorCode(), 77);
    }
}

// One accessor through the states of a channel: each step with its result,
// the copies of channel 1 afterwards and the device calls it made.
TEST_F(StreamConfigTest, ChannelStatesFollowTheCallsAndTheDevice) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    const SRecord edited = Edited(0x5A);
    const SRecord other = Edited(0x33);
    SRecord out{};
    struct SStep {
        const char* name;
        std::function<int()> act;
        int result;
        int copies;  // of channel 1
        size_t gets, sets;
    } steps[] = {
        {"first read", [&] { return accessor.GetConfig(&out, 1, 0); }, 1, kBoth, 1, 0},
        {"cached read", [&] { return accessor.GetConfig(&out, 1, 0); }, 1, kBoth, 0, 0},
        {"cached fill", [&] { return accessor.GetConfig(nullptr, 1, 0); }, 1, kBoth, 0, 0},
        {"edit", [&] { return accessor.SetConfig(&edited, 1) && accessor.Changed(1); }, 1, kBoth, 0, 0},
        {"refresh drops the edit",
         [&] { return accessor.GetConfig(&out, 1, 1) && out.bytes[100] != 0x5A && !accessor.Changed(1); }, 1, kBoth, 1,
         0},
        {"edit and write",
         [&] { return accessor.SetConfig(&edited, 1) && accessor.UpdateToDevice(1) && !accessor.Changed(1); }, 1, kBoth,
         0, 1},
        {"untouched write still sends", [&] { return accessor.UpdateToDevice(1); }, 1, kBoth, 0, 1},
        {"failed refresh",
         [&] {
             simctl::FailCommand("nvr", kGet, 1, NET_DVR_NETWORK_FAIL_CONNECT);
             return accessor.GetConfig(&out, 1, 1);
         },
         0, kNone, 1, 0},
        {"write of an unread channel", [&] { return accessor.UpdateToDevice(1); }, 0, kNone, 0, 0},
        {"set-only channel", [&] { return accessor.SetConfig(&other, 1) && !accessor.Changed(1); }, 1, kWorking, 0, 0},
        {"reset of a set-only channel", [&] { return accessor.ResetChannel(1); }, 1, kNone, 0, 0},
        {"reset of an empty channel", [&] { return accessor.ResetChannel(1); }, 0, kNone, 0, 0},
        {"restore of an empty channel", [&] { return accessor.RestoreChannel(1); }, 1, kNone, 0, 0},
        {"written without a read", [&] { return accessor.SetConfig(&other, 1) && accessor.UpdateToDevice(1); }, 1,
         kBoth, 0, 1},
        {"nothing left to send", [&] { return !accessor.Changed(1); }, 1, kBoth, 0, 0},
        {"restore drops both", [&] { return accessor.RestoreChannel(1); }, 1, kNone, 0, 0},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        const size_t gets = Gets(), sets = Sets();
        EXPECT_EQ(step.act(), step.result);
        EXPECT_EQ(accessor.Copies(1), step.copies);
        EXPECT_EQ(Gets() - gets, step.gets);
        EXPECT_EQ(Sets() - sets, step.sets);
    }
    EXPECT_EQ(OnDevice(1)[100], 0x33);
}

TEST_F(StreamConfigTest, FailuresRecordTheSdkError) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    SRecord out{};
    simctl::FailCommand("nvr", kGet, 2, NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.GetConfig(&out, 2, 0), 0);
    EXPECT_EQ(ErrorKind(), 1);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));

    const SRecord edited = Edited(0x44, 2);
    ASSERT_EQ(accessor.GetConfig(&out, 2, 0), 1);
    ASSERT_EQ(accessor.SetConfig(&edited, 2), 1);
    simctl::FailCommand("nvr", kSet, 2, NET_DVR_PARAMETER_ERROR);
    EXPECT_EQ(accessor.UpdateToDevice(2), 0);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_PARAMETER_ERROR));
    // Both copies stay as they were: the edit is still pending.
    EXPECT_EQ(accessor.Copies(2), kBoth);
    EXPECT_EQ(accessor.Changed(2), 1);
}

TEST_F(StreamConfigTest, ResetAllAndNewLoginDropWhatTheyShould) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    const SRecord edited = Edited(0x21);
    ASSERT_EQ(accessor.GetConfig(nullptr, 1, 0), 1);
    ASSERT_EQ(accessor.SetConfig(&edited, 1), 1);
    ASSERT_EQ(accessor.SetConfig(&edited, 2), 1);

    EXPECT_EQ(accessor.ResetChannel(-1), 1);
    EXPECT_EQ(accessor.Copies(1), kBoth);
    EXPECT_EQ(accessor.Changed(1), 0);
    EXPECT_EQ(accessor.Copies(2), kNone);

    ASSERT_EQ(accessor.SetConfig(&edited, 2), 1);
    accessor.SetUserID(m_login);
    EXPECT_EQ(accessor.Copies(1), kNone);
    EXPECT_EQ(accessor.Copies(2), kNone);

    ASSERT_EQ(accessor.GetConfig(nullptr, 1, 0), 1);
    ASSERT_EQ(accessor.SetConfig(&edited, 2), 1);
    EXPECT_EQ(accessor.RestoreChannel(-1), 1);
    EXPECT_EQ(accessor.Copies(1), kNone);
    EXPECT_EQ(accessor.Copies(2), kNone);
}

TEST_F(StreamConfigTest, CopyToWritesEveryTargetAndListsTheFailedOnes) {
    const SRecord edited = Edited(0x66);
    struct SCase {
        const char* name;
        std::vector<int> targets;
        int failChannel;  // whose write fails once; 0 for none
        std::map<int, int> failed;
        std::vector<int> holding;  // targets with the source in both copies afterwards
    } cases[] = {
        {"all written", {2, 33}, 0, {}, {2, 33}},
        {"one target fails", {2, 33}, 2, {{2, NET_DVR_PARAMETER_ERROR}}, {33}},
        {"the source among the targets fails first", {1, 2}, 1, {{1, NET_DVR_PARAMETER_ERROR}}, {2}},
        {"a target listed twice", {2, 2}, 2, {{2, NET_DVR_PARAMETER_ERROR}}, {2}},
        {"no targets", {}, 0, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProbe accessor;
        accessor.SetUserID(m_login);
        ASSERT_EQ(accessor.SetConfig(&edited, 1), 1);
        if (c.failChannel != 0) {
            simctl::FailCommand("nvr", kSet, c.failChannel, NET_DVR_PARAMETER_ERROR);
        }
        EXPECT_EQ(accessor.CopyToWithError(1, c.targets), c.failed);
        for (int channel : c.holding) {
            SCOPED_TRACE(channel);
            ASSERT_EQ(accessor.Copies(channel), kBoth);
            EXPECT_EQ(std::memcmp(accessor.Working(channel), &edited, sizeof edited), 0);
            EXPECT_EQ(std::memcmp(accessor.Device(channel), &edited, sizeof edited), 0);
            EXPECT_EQ(OnDevice(channel)[100], 0x66);
        }
        for (const auto& entry : c.failed) {
            if (std::find(c.holding.begin(), c.holding.end(), entry.first) == c.holding.end()) {
                EXPECT_EQ(accessor.Working(entry.first), nullptr) << entry.first;
            }
        }
        simctl::ClearFaults();
    }
}

TEST_F(StreamConfigTest, CopyToReadsAnUncachedSource) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    EXPECT_EQ(accessor.CopyTo(1, {}), 1);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(accessor.Copies(1), kBoth);

    simctl::FailCommand("nvr", kGet, 2, NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.CopyToWithError(2, {1}), (std::map<int, int>{{2, NET_DVR_NETWORK_FAIL_CONNECT}}));
    EXPECT_EQ(Sets(), 0u);
    EXPECT_EQ(accessor.CopyTo(2, {}), 1);
}

TEST_F(StreamConfigTest, CopyToWithoutWriteCommandListsEveryTarget) {
    CProbe accessor(kGet, -999);
    accessor.SetUserID(m_login);
    ASSERT_EQ(accessor.GetConfig(nullptr, 1, 0), 1);
    ASSERT_EQ(accessor.GetConfig(nullptr, 2, 0), 1);
    const auto failed = accessor.CopyToWithError(1, {2, 33});
    EXPECT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed.count(2) + failed.count(33), 2u);
    EXPECT_EQ(Sets(), 0u);
    // The read target keeps its device copy; neither keeps a working copy.
    EXPECT_EQ(accessor.Copies(2), kDevice);
    EXPECT_EQ(accessor.Copies(33), kNone);
    // A later read of the device-only channel keeps that device copy.
    EXPECT_EQ(accessor.GetConfig(nullptr, 2, 0), 1);
    EXPECT_EQ(accessor.Copies(2), kBoth);
    EXPECT_EQ(accessor.CopyTo(1, {2}), 0);
}

// A worker fills 64 channels while the GUI thread resets, sets and restores
// the same accessor, as the pages' configuration thread and a page switch do.
TEST_F(StreamConfigTest, GuiOperationsRunBesideAWorkerRead) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(
        R"({ "id": "dvr64", "address": "192.0.2.64", "password": "Pass1234", "deviceType": 2201, "analogChannels": 64 })",
        &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.64", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    CProbe accessor;
    accessor.SetUserID(login);
    SRecord record{};
    ASSERT_EQ(accessor.GetConfig(&record, 1, 0), 1);

    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int round = 0; round < 3; ++round) {
            for (int channel = 1; channel <= 64; ++channel) {
                accessor.GetConfig(nullptr, channel, round > 0 ? 1 : 0);
            }
        }
        done = true;
    });
    int turns = 0;
    while (!done || turns < 200) {
        const int channel = 1 + turns % 64;
        accessor.SetConfig(&record, channel);
        accessor.Changed(channel);
        accessor.ResetChannel(turns % 3 == 0 ? -1 : channel);
        accessor.RestoreChannel(turns % 50 == 0 ? -1 : channel);
        accessor.CopyToWithError(channel, {});
        ++turns;
    }
    worker.join();
    EXPECT_EQ(accessor.GetConfig(&record, 64, 1), 1);
}

}  // namespace
}  // namespace streamconfig
