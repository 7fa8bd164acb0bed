#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigClasses.h"
#include "DeviceConfigClasses.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace storageconfig {
namespace {

// The disk group of disk entry `d` of a hard disk record.
uint32_t Group(const NET_DVR_HDCFG& record, int d) {
    uint32_t group = 0;
    std::memcpy(&group, reinterpret_cast<const uint8_t*>(&record) + 28 + 144 * d, 4);
    return group;
}
void SetGroup(NET_DVR_HDCFG& record, int d, uint32_t group) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 28 + 144 * d, &group, 4);
}
// Another field of the entry, which the device reports after a format.
void SetFree(NET_DVR_HDCFG& record, int d, uint32_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 8 + 144 * d + 12, &value, 4);
}

TEST(HDConfigTest, FormattedDisksKeepTheirGroupAndNothingElse) {
    NET_DVR_HDCFG working{};
    NET_DVR_HDCFG fresh{};
    for (int d = 0; d < 33; ++d) {
        SetGroup(working, d, 5);
        SetGroup(fresh, d, 1);
    }
    SetFree(working, 2, 111);
    SetFree(fresh, 2, 222);
    const struct {
        const char* name;
        QList<int> entries;
        std::vector<int> kept;
    } cases[] = {
        {"none", {}, {}},
        {"disk 2", {2}, {2}},
        {"first and last, twice", {0, 32, 0}, {0, 32}},
        {"out of range", {33, -1, 1000}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NET_DVR_HDCFG merged = fresh;
        YKConfig::HDConfig::CarryDiskGroups(working, c.entries, merged);
        for (int d = 0; d < 33; ++d) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), d) != c.kept.end();
            EXPECT_EQ(Group(merged, d), kept ? 5u : 1u) << "disk " << d;
        }
        NET_DVR_HDCFG groupsOnly = merged;
        for (int d = 0; d < 33; ++d) {
            SetGroup(groupsOnly, d, 1);
        }
        EXPECT_EQ(std::memcmp(&groupsOnly, &fresh, sizeof(fresh)), 0) << "every other byte is the device's";
    }
}

class StorageConfigTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static int ErrorCode() { return CYKRemErrorCode::CodeOf(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError()); }
    static std::vector<std::string> Calls(const char* function) {
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                out.push_back(call.detail.substr(0, call.detail.find(" size")));
            }
        }
        return out;
    }
    static std::string Call(int command, int channel) {
        return "command=" + std::to_string(command) + " channel=" + std::to_string(channel);
    }
    // The device's disk record, as a format would leave it.
    static void DeviceDisks(uint32_t group2) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1054, -1, &block));
        auto& record = *reinterpret_cast<NET_DVR_HDCFG*>(block.data());
        SetGroup(record, 2, group2);
        SetFree(record, 2, 4000 + group2);
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", 1054, -1, block));
    }
};

TEST_F(StorageConfigTest, DisksReadAfterAFormatKeepTheUsersGroups) {
    YKConfig::HDConfig accessor;
    accessor.SetUserID(m_login);
    DeviceDisks(1);
    NET_DVR_HDCFG record{};
    ASSERT_EQ(accessor.GetConfig(&record, 0), 1);
    SetGroup(record, 2, 5);
    SetGroup(record, 3, 6);
    ASSERT_EQ(accessor.SetConfig(&record), 1);

    // The format changed what the device reports of disk 2.
    DeviceDisks(2);
    simctl::ClearCallLog();
    ASSERT_EQ(accessor.UpdateHDDInfoAfterFormat({2}), 1);
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig"), std::vector<std::string>{Call(1054, -1)});
    NET_DVR_HDCFG out{};
    ASSERT_EQ(accessor.GetConfig(&out, 0), 1);
    EXPECT_EQ(Group(out, 2), 5u) << "the user's group survives";
    std::vector<uint8_t> device;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1054, -1, &device));
    EXPECT_EQ(Group(out, 3), Group(*reinterpret_cast<const NET_DVR_HDCFG*>(device.data()), 3))
        << "a disk not formatted shows the device's values";
    EXPECT_NE(Group(out, 3), 6u);
    uint32_t free = 0;
    std::memcpy(&free, reinterpret_cast<const uint8_t*>(&out) + 8 + 144 * 2 + 12, 4);
    EXPECT_EQ(free, 4002u);
    EXPECT_EQ(accessor.Changed(), 1);

    // An empty list: the fresh device record.
    ASSERT_EQ(accessor.UpdateHDDInfoAfterFormat({}), 1);
    EXPECT_EQ(accessor.Changed(), 0);

    // A failed re-read keeps both copies.
    SetGroup(out, 2, 7);
    ASSERT_EQ(accessor.SetConfig(&out), 1);
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand("nvr", 1054, -1, NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.UpdateHDDInfoAfterFormat({2}), 0);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    NET_DVR_HDCFG after{};
    ASSERT_EQ(accessor.GetConfig(&after, 0), 1);
    EXPECT_EQ(std::memcmp(&after, &out, sizeof(out)), 0);
    EXPECT_EQ(accessor.Changed(), 1);
    ASSERT_EQ(accessor.ResetConfig(), 1);
    ASSERT_EQ(accessor.GetConfig(&after, 0), 1);
    EXPECT_EQ(Group(after, 2), 2u) << "the device copy is the last good read";
}

TEST(QuotaChannelsTest, RecordingChannelsOnly) {
    // The IP channel record: first digital channel at 16, stream sources of
    // 496 bytes from 19028 (type at 0, IP device at 5).
    auto ipRecord = [](uint32_t first, std::initializer_list<std::pair<int, std::pair<int, int>>> sources) {
        std::vector<uint8_t> record(50792, 0);
        std::memcpy(record.data() + 16, &first, 4);
        for (const auto& source : sources) {
            record[19028 + 496 * static_cast<size_t>(source.first)] = static_cast<uint8_t>(source.second.first);
            record[19028 + 496 * static_cast<size_t>(source.first) + 5] = static_cast<uint8_t>(source.second.second);
        }
        return record;
    };
    const std::vector<uint8_t> twoCameras = ipRecord(33, {{0, {0, 1}}, {1, {0, 2}}, {2, {1, 3}}, {3, {0, 0}}});
    const std::vector<uint8_t> fromZero = ipRecord(0, {{0, {0, 1}}, {1, {0, 1}}});
    const std::vector<uint8_t> pastTheEnd = ipRecord(64, {{0, {0, 1}}});
    std::vector<int> upTo64;
    for (int c = 1; c <= 64; ++c) {
        upTo64.push_back(c);
    }
    const struct {
        const char* name;
        int analog;
        const std::vector<uint8_t>* ip;
        std::vector<int> channels;
    } cases[] = {
        {"4 analog, IP devices on the first two digital", 4, &twoCameras, {1, 2, 3, 4, 33, 34}},
        {"IP record unread", 4, nullptr, {1, 2, 3, 4}},
        {"more than 64 analog", 80, nullptr, upTo64},
        {"channel 0 has no entry", 0, &fromZero, {1}},
        {"first digital past 63", 0, &pastTheEnd, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YKConfig::QuotaConfig::QuotaChannels(c.analog, c.ip ? c.ip->data() : nullptr), c.channels);
    }
}

TEST_F(StorageConfigTest, QuotasAreReadPerRecordingChannelAndSavedWhenChanged) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "quota", "address": "192.0.2.91", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 4, "ipChannels": 4, "firstIpChannel": 33,
        "channels": [{"number": 33, "camera": "cam"}, {"number": 34, "camera": "cam-off"}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.91", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    simctl::ClearCallLog();

    YKConfig::QuotaConfig accessor;
    accessor.SetUserID(login);
    std::vector<NET_DVR_DISK_QUOTA_CFG> quotas(64);
    ASSERT_EQ(accessor.GetConfig(quotas.data(), 0), 1);
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig"),
              (std::vector<std::string>{Call(1100, -1), Call(1062, 0), Call(1278, 1), Call(1278, 2), Call(1278, 3),
                                        Call(1278, 4), Call(1278, 33), Call(1278, 34)}));
    for (int i = 0; i < 64; ++i) {
        const bool read = i < 4 || i == 32 || i == 33;
        EXPECT_EQ(quotas[i].dwSize, read ? 160u : 0u) << "entry " << i;
    }

    simctl::ClearCallLog();
    EXPECT_EQ(accessor.UpdateToDevice(), 1);
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig").empty()) << "unchanged: nothing sent";

    quotas[0].byRes[4] ^= 1;   // read and changed
    quotas[10].byRes[4] ^= 1;  // never read: its size word is 0
    ASSERT_EQ(accessor.SetConfig(quotas.data()), 1);
    EXPECT_EQ(accessor.Changed(), 1);
    EXPECT_EQ(accessor.UpdateToDevice(), 1);
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig"), std::vector<std::string>{Call(1279, 1)});

    // A channel that fails is left unmarked; the read still succeeds.
    simctl::FailCommand("quota", 1278, 2, NET_DVR_NETWORK_FAIL_CONNECT);
    ASSERT_EQ(accessor.GetConfig(quotas.data(), 1), 1);
    EXPECT_EQ(quotas[1].dwSize, 0u);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
}

TEST_F(StorageConfigTest, RaidListReadFailureLeavesTheAccessorUnfetched) {
    YKConfig::VirtualDiskConfig accessor;
    accessor.SetUserID(m_login);
    simctl::FailNextCall("NET_DVR_GetVDList", NET_DVR_NETWORK_FAIL_CONNECT);
    EXPECT_EQ(accessor.GetConfig(nullptr, 0), 0);
    EXPECT_EQ(ErrorCode(), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    simctl::ClearCallLog();
    EXPECT_EQ(accessor.GetConfig(nullptr, 0), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetVDList"), 1u) << "the next read asks the device again";
    EXPECT_EQ(accessor.UpdateToDevice(), 0);
    EXPECT_EQ(simctl::CallLog().size(), 1u) << "read only: nothing sent";
}

}  // namespace
}  // namespace storageconfig
