#include "AlarmEntryPlan.h"
#include "CYKRemErrorCode.h"
#include "DebugOutputOn.h"
#include "DeviceArrayConfigClasses.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace alarmconfig {
namespace {

using YKConfig::SAlarmEntryRead;

std::vector<int> Channels(const std::vector<SAlarmEntryRead>& reads) {
    std::vector<int> channels;
    for (const SAlarmEntryRead& read : reads) {
        channels.push_back(read.channel);
    }
    return channels;
}

// The 32 analog numbers, then `ip`.
std::vector<int> AnalogThen(std::initializer_list<int> ip) {
    std::vector<int> channels;
    for (int n = 0; n < 32; ++n) {
        channels.push_back(n);
    }
    channels.insert(channels.end(), ip.begin(), ip.end());
    return channels;
}

// An IP alarm table (1050 or 1052 layout) with the given entries in use.
std::vector<uint8_t> IpTable(size_t bytes, std::initializer_list<int> used) {
    std::vector<uint8_t> table(bytes, 0);
    for (const int entry : used) {
        table[4 + 20 * static_cast<size_t>(entry)] = 1;
    }
    return table;
}

TEST(AlarmEntryPlanTest, FixedNumberingReadsTheInputsThatExist) {
    const std::vector<uint8_t> inputs = IpTable(2564, {0, 5});
    const std::vector<uint8_t> outputs = IpTable(1284, {63});
    const struct {
        const char* name;
        int entries, analog;
        const std::vector<uint8_t>* ipTable;
        std::vector<int> channels;
    } cases[] = {
        {"4 analog, no IP table", 160, 4, nullptr, {0, 1, 2, 3}},
        {"IP entries 0 and 5 after 2 analog", 160, 2, &inputs, {0, 1, 32, 37}},
        {"nothing", 160, 0, nullptr, {}},
        {"the last IP output", 96, 1, &outputs, {0, 95}},
        // Numbers from 32 are the IP alarms': an analog count past them
        // reads no more analog entries.
        {"255 analog outputs", 96, 255, nullptr, AnalogThen({})},
        {"255 analog inputs, IP entries 0 and 5", 160, 255, &inputs, AnalogThen({32, 37})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SAlarmEntryRead> reads = YKConfig::PlanFixedAlarmReads(
            c.entries, c.analog, c.ipTable ? c.ipTable->data() : nullptr, c.ipTable ? c.ipTable->size() : 0);
        EXPECT_EQ(Channels(reads), c.channels);
        for (const SAlarmEntryRead& read : reads) {
            EXPECT_EQ(read.index, read.channel) << "entry i is number i";
        }
    }
}

TEST(AlarmEntryPlanTest, LargeListNumbersAnalogFromTheFirstInputAndIpFrom32) {
    const struct {
        const char* name;
        int analog, first;
        int64_t ip;
        int count;
        std::vector<int> channels;
    } cases[] = {
        {"first input 1, 2 analog, 3 IP", 2, 1, 3, 5, {1, 2, 32, 33, 34}},
        {"analog only, numbered from 0", 3, 0, 0, 3, {0, 1, 2}},
        {"IP only", 0, 1, 2, 2, {32, 33}},
        {"a count the device cannot mean", 0, 0, -7, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YKConfig::AlarmInV40EntryCount(c.analog, c.ip), c.count);
        EXPECT_EQ(Channels(YKConfig::PlanAlarmInV40Reads(c.analog, c.first, c.ip)), c.channels);
    }
    // However many the device claims, the list holds at most 4128 entries.
    EXPECT_EQ(YKConfig::AlarmInV40EntryCount(16, 5000), 4128);
    EXPECT_EQ(YKConfig::AlarmInV40EntryCount(255, INT64_MAX), 4128);
    EXPECT_EQ(YKConfig::PlanAlarmInV40Reads(16, 1, 5000).back().channel, 4127 + 32 - 16);
}

TEST(AlarmEntryPlanTest, SendsOnlyFilledEntriesThatDiffer) {
    constexpr size_t kBytes = 8;
    constexpr int kEntries = 4;
    auto entries = [](std::initializer_list<uint32_t> firstWords) {
        std::vector<uint8_t> block;
        for (const uint32_t word : firstWords) {
            uint8_t entry[kBytes] = {};
            std::memcpy(entry, &word, 4);
            block.insert(block.end(), entry, entry + kBytes);
        }
        return block;
    };
    std::vector<uint8_t> device = entries({1, 1, 1, 0});
    std::vector<uint8_t> working = device;
    working[2 * kBytes + 6] = 9;  // entry 2 changed
    working[3 * kBytes + 6] = 9;  // entry 3 changed, but its first word is 0
    const struct {
        const char* name;
        const uint8_t* device;
        std::vector<int> sends;
    } cases[] = {
        {"against the device", device.data(), {2}},
        {"nothing read yet", nullptr, {0, 1, 2}},
        {"unchanged", working.data(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YKConfig::PlanAlarmSends(working.data(), c.device, kEntries, kBytes), c.sends);
    }
}

// Alarm accessors against recorders of their own, added to the test world.
class AlarmConfigTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }

    // Adds a recorder at 192.0.2.90 with these fields and logs in to it.
    LONG AddRecorder(const std::string& fields) {
        std::string error;
        EXPECT_TRUE(simctl::AddDevice(R"({"id": "alarms", "address": "192.0.2.90", "password": "Pass1234",
            "deviceType": 2201, )" + fields +
                                          "}",
                                      &error))
            << error;
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30("192.0.2.90", 8000, "admin", "Pass1234", &info);
        EXPECT_GE(login, 0);
        simctl::ClearCallLog();
        return login;
    }

    static std::vector<std::string> Calls(const char* function) {
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                out.push_back(call.detail.substr(0, call.detail.find(" size")));
            }
        }
        return out;
    }
    static std::vector<std::string> Reads() { return Calls("NET_DVR_GetDVRConfig"); }
    static std::vector<std::string> Sends() { return Calls("NET_DVR_SetDVRConfig"); }
    static std::string Read(int command, int channel) {
        return "command=" + std::to_string(command) + " channel=" + std::to_string(channel);
    }
    static int ErrorKind() { return CYKRemErrorCode::KindOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }

    template <typename Act>
    static std::string Logged(Act act) {
        kelotest::CDebugOutputOn output;
        ::testing::internal::CaptureStderr();
        act();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(AlarmConfigTest, AnalogInputsOnlyAreReadOnceAndCounted) {
    const LONG login = AddRecorder(R"("alarmInputs": 4)");
    YKConfig::AlarmInConfig accessor;
    accessor.SetUserID(login);
    std::vector<NET_DVR_ALARMINCFG_V30> inputs(160);
    ASSERT_EQ(accessor.GetConfig(inputs.data(), 0), 1);
    EXPECT_EQ(Reads(),
              (std::vector<std::string>{Read(1100, -1), Read(1024, 0), Read(1024, 1), Read(1024, 2), Read(1024, 3)}))
        << "no IP channels: the IP table is not asked";
    EXPECT_NE(inputs[3].dwSize, 0u);
    EXPECT_EQ(inputs[4].dwSize, 0u);
    simctl::ClearCallLog();
    EXPECT_EQ(accessor.GetAlarmCount(), 4);
    EXPECT_TRUE(simctl::CallLog().empty());
}

TEST_F(AlarmConfigTest, IpInputsFollowTheIpTable) {
    const LONG login = AddRecorder(R"("alarmInputs": 1, "ipChannels": 2,
        "ipAlarmInputs": [{"index": 0}, {"index": 5, "name": "Gate"}])");
    YKConfig::AlarmInConfig accessor;
    accessor.SetUserID(login);
    EXPECT_EQ(accessor.GetAlarmCount(), 3);
    EXPECT_EQ(Reads(),
              (std::vector<std::string>{Read(1100, -1), Read(1050, 0), Read(1024, 0), Read(1024, 32), Read(1024, 37)}));
    std::vector<NET_DVR_ALARMINCFG_V30> inputs(160);
    ASSERT_EQ(accessor.GetConfig(inputs.data(), 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(inputs[37].sAlarmInName), "Gate");
}

// Inputs and outputs write alike, each with its own failure text.
TEST_F(AlarmConfigTest, WritesSendOnlyChangedEntriesAndStopAtARefusal) {
    const LONG login = AddRecorder(R"("alarmInputs": 8, "alarmOutputs": 8)");
    struct SSide {
        const char* name;
        std::function<YKConfig::DeviceConfigInterface*()> make;
        size_t entryBytes;
        int entries;
        int setCommand;
        const char* failText;
    } sides[] = {
        {"inputs", [] { return new YKConfig::AlarmInConfig; }, sizeof(NET_DVR_ALARMINCFG_V30), 160, 1025,
         "AlarmConfig Set Failed. No is 7"},
        {"outputs", [] { return new YKConfig::AlarmOutConfig; }, sizeof(NET_DVR_ALARMOUTCFG_V30), 96, 1027,
         "AlarmOutConfig Set Failed. No is 7"},
    };
    for (const SSide& side : sides) {
        SCOPED_TRACE(side.name);
        std::unique_ptr<YKConfig::DeviceConfigInterface> accessor(side.make());
        accessor->SetUserID(login);
        std::vector<uint8_t> entries(side.entryBytes * static_cast<size_t>(side.entries));
        ASSERT_EQ(accessor->GetConfig(entries.data(), 0), 1);
        auto edit = [&](int entry) { entries[side.entryBytes * static_cast<size_t>(entry) + 40] ^= 0x5A; };

        // Only entry 7: one send, with channel 7.
        edit(7);
        ASSERT_EQ(accessor->SetConfig(entries.data()), 1);
        simctl::ClearCallLog();
        ASSERT_EQ(accessor->UpdateToDevice(), 1);
        EXPECT_EQ(Sends(), std::vector<std::string>{Read(side.setCommand, 7)});
        EXPECT_EQ(accessor->Changed(), 0);

        // An entry whose first word is 0 is never sent, however it changed.
        std::memset(&entries[side.entryBytes * 5], 0, 4);
        edit(5);
        ASSERT_EQ(accessor->SetConfig(entries.data()), 1);
        simctl::ClearCallLog();
        EXPECT_EQ(accessor->UpdateToDevice(), 1);
        EXPECT_TRUE(Sends().empty());
        ASSERT_EQ(accessor->GetConfig(entries.data(), 1), 1);

        // Entries 3 and 7 changed; 7 is refused after 3 went out.
        edit(3);
        edit(7);
        ASSERT_EQ(accessor->SetConfig(entries.data()), 1);
        simctl::ClearCallLog();
        simctl::FailCommand("alarms", static_cast<uint32_t>(side.setCommand), 7, NET_DVR_NETWORK_FAIL_CONNECT);
        int result = -1;
        const std::string log = Logged([&] { result = accessor->UpdateToDevice(); });
        EXPECT_EQ(result, 0);
        EXPECT_NE(log.find(side.failText), std::string::npos) << log;
        EXPECT_EQ(Sends(), (std::vector<std::string>{Read(side.setCommand, 3), Read(side.setCommand, 7)}));
        EXPECT_EQ(ErrorKind(), 1);
        EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
        EXPECT_EQ(accessor->Changed(), 1);
    }
}

TEST_F(AlarmConfigTest, AFailedReadKeepsTheCopiesAndTheEdits) {
    const LONG login = AddRecorder(R"("alarmInputs": 3, "alarmOutputs": 2)");
    struct SCase {
        const char* name;
        std::function<YKConfig::DeviceConfigInterface*()> make;
        size_t bytes;
        int command;
    } cases[] = {
        {"inputs", [] { return new YKConfig::AlarmInConfig; }, 160 * sizeof(NET_DVR_ALARMINCFG_V30), 1024},
        {"outputs", [] { return new YKConfig::AlarmOutConfig; }, 96 * sizeof(NET_DVR_ALARMOUTCFG_V30), 1026},
        {"holiday inputs", [] { return new YKConfig::HolidayAlarmInConfig; }, 160 * sizeof(NET_DVR_HOLIDAY_HANDLE),
         1248},
        {"large list", [] { return new YKConfig::AlarmInV40Config; }, 3 * sizeof(NET_DVR_ALARMINCFG_V40), 6181},
    };
    simctl::LeaveMarkerOnFailedRead(true);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<YKConfig::DeviceConfigInterface> accessor(c.make());
        accessor->SetUserID(login);
        // A first read that fails hands out nothing and tries again next time.
        simctl::FailCommand("alarms", static_cast<uint32_t>(c.command), 1, NET_DVR_NETWORK_FAIL_CONNECT);
        std::vector<uint8_t> block(c.bytes, 0xEE);
        EXPECT_EQ(accessor->GetConfig(block.data(), 0), 0);
        EXPECT_EQ(block[0], 0xEE);
        ASSERT_EQ(accessor->GetConfig(block.data(), 0), 1);

        const std::vector<uint8_t> device = block;
        block[60] ^= 0x33;
        ASSERT_EQ(accessor->SetConfig(block.data()), 1);
        simctl::FailCommand("alarms", static_cast<uint32_t>(c.command), 1, NET_DVR_NETWORK_FAIL_CONNECT);
        std::vector<uint8_t> out(c.bytes, 0xEE);
        EXPECT_EQ(accessor->GetConfig(out.data(), 1), 0);
        EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
        EXPECT_EQ(accessor->Changed(), 1) << "the edit survives";
        ASSERT_EQ(accessor->GetConfig(out.data(), 0), 1);
        EXPECT_EQ(out, block);
        ASSERT_EQ(accessor->ResetConfig(), 1);
        ASSERT_EQ(accessor->GetConfig(out.data(), 0), 1);
        EXPECT_EQ(out, device) << "the device copy is the last good read, with no marker";
    }
}

TEST_F(AlarmConfigTest, LargeListNumbersTheInputsAsTheDeviceDoes) {
    const LONG login = AddRecorder(R"("alarmInputs": 2, "firstAlarmInput": 1, "ipChannels": 2,
        "ipAlarmInputs": [{"index": 0}, {"index": 1}, {"index": 2}])");
    YKConfig::AlarmInV40Config accessor;
    accessor.SetUserID(login);
    std::vector<NET_DVR_ALARMINCFG_V40> inputs(5);
    // Before a read the page cannot know how many entries to pass.
    EXPECT_EQ(accessor.SetConfig(inputs.data()), 0);
    EXPECT_EQ(ErrorKind(), 0);
    EXPECT_EQ(ErrorCode(), 2);
    EXPECT_TRUE(simctl::CallLog().empty());

    EXPECT_EQ(accessor.GetAlarmCount(), 5);
    EXPECT_EQ(accessor.EntryCount(), 5);
    EXPECT_EQ(Reads(), (std::vector<std::string>{Read(1100, -1), Read(6183, 0), Read(6181, 1), Read(6181, 2),
                                                 Read(6181, 32), Read(6181, 33), Read(6181, 34)}));
    ASSERT_EQ(accessor.GetConfig(inputs.data(), 0), 1);
    inputs[1].byRes[0] ^= 1;
    inputs[3].byRes[0] ^= 1;
    ASSERT_EQ(accessor.SetConfig(inputs.data()), 1);
    simctl::ClearCallLog();
    ASSERT_EQ(accessor.UpdateToDevice(), 1);
    EXPECT_EQ(Reads(), std::vector<std::string>{Read(1100, -1)}) << "the numbering is asked again";
    EXPECT_EQ(Sends(), (std::vector<std::string>{Read(6182, 2), Read(6182, 33)}));
}

TEST_F(AlarmConfigTest, LargeListWithoutIpChannelsHoldsTheAnalogInputs) {
    const LONG login = AddRecorder(R"("alarmInputs": 3)");
    YKConfig::AlarmInV40Config accessor;
    accessor.SetUserID(login);
    EXPECT_EQ(accessor.GetAlarmCount(), 3);
    EXPECT_EQ(accessor.EntryCount(), 3);
    EXPECT_EQ(Reads(), (std::vector<std::string>{Read(1100, -1), Read(6181, 0), Read(6181, 1), Read(6181, 2)}));
}

TEST_F(AlarmConfigTest, IpOutputsFollowTheirTable) {
    const LONG login = AddRecorder(R"("alarmOutputs": 1, "ipChannels": 1, "ipAlarmOutputs": [{"index": 3}])");
    YKConfig::AlarmOutConfig accessor;
    accessor.SetUserID(login);
    EXPECT_EQ(accessor.GetAlarmCount(), 2);
    EXPECT_EQ(Reads(), (std::vector<std::string>{Read(1100, -1), Read(1052, 0), Read(1026, 0), Read(1026, 35)}));
}

TEST_F(AlarmConfigTest, RowsMakeTheirClasses) {
    for (const YKConfig::SDeviceArrayConfigRow& row : YKConfig::DeviceArrayConfigRows()) {
        SCOPED_TRACE(row.className);
        EXPECT_EQ(YKConfig::FindDeviceArrayConfigRow(row.configId), &row);
        std::unique_ptr<YKConfig::DeviceConfigInterface> accessor(row.create());
        ASSERT_NE(accessor, nullptr);
        auto* array = dynamic_cast<YKConfig::DeviceArrayConfig<NET_DVR_HOLIDAY_HANDLE>*>(accessor.get());
        if (row.entrySize == sizeof(NET_DVR_HOLIDAY_HANDLE)) {
            ASSERT_NE(array, nullptr);
            EXPECT_EQ(array->EntryCount(), row.entries);
        }
        // Unbound: nothing reaches a device.
        EXPECT_EQ(accessor->GetConfig(nullptr, 0), 0);
    }
    EXPECT_EQ(YKConfig::FindDeviceArrayConfigRow(8), nullptr);
    EXPECT_TRUE(simctl::CallLog().empty());
}

}  // namespace
}  // namespace alarmconfig
