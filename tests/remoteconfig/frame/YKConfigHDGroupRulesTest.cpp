#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceConfig/AlarmInRecordConvert.h"
#include "DeviceConfig/HDGroupRules.h"
#include "XRNetSDK.h"

namespace {

namespace Rules = YKConfig::HDGroupRules;
namespace Convert = YKConfig::AlarmInRecordConvert;

// Groups numbered as given, each entry's channel bytes and reserved bytes
// marked with its position.
NET_DVR_HDGROUP_CFG Groups(const std::vector<int>& numbers, DWORD inUse) {
    NET_DVR_HDGROUP_CFG groups;
    std::memset(&groups, 0, sizeof(groups));
    groups.dwSize = sizeof(groups);
    groups.dwHDGroupCount = inUse;
    for (int i = 0; i < Rules::kGroupCount; ++i) {
        NET_DVR_SINGLE_HDGROUP& entry = groups.struHDGroupAttr[i];
        entry.dwHDGroupNo = i < static_cast<int>(numbers.size()) ? static_cast<DWORD>(numbers[i]) : 0;
        std::memset(entry.byHDGroupChans, 0x10 + i, sizeof(entry.byHDGroupChans));
        std::memset(entry.byRes, 0x80 + i, sizeof(entry.byRes));
    }
    return groups;
}

std::vector<int> Numbers(const NET_DVR_HDGROUP_CFG& groups) {
    std::vector<int> numbers;
    for (const NET_DVR_SINGLE_HDGROUP& entry : groups.struHDGroupAttr) {
        numbers.push_back(static_cast<int>(entry.dwHDGroupNo));
    }
    numbers.resize(4);
    return numbers;
}

// Disks k in group groups[k], numbered 100 + k; `count` as the device says.
NET_DVR_HDCFG Disks(const std::vector<int>& groups, DWORD count) {
    NET_DVR_HDCFG disks;
    std::memset(&disks, 0, sizeof(disks));
    disks.dwHDCount = count;
    for (size_t k = 0; k < groups.size(); ++k) {
        disks.struHDInfo[k].dwHDNo = static_cast<DWORD>(100 + k);
        disks.struHDInfo[k].dwHdGroup = static_cast<DWORD>(groups[k]);
    }
    return disks;
}

TEST(HDGroupRulesTest, ResortMovesNumbersWithTheirChannelsAndLeavesReservedBytes) {
    NET_DVR_HDGROUP_CFG groups = Groups({3, 0, 1, 2}, 3);
    Rules::Resort(groups);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), Numbers(groups));
    const int from[] = {2, 3, 0, 1};  // the position each entry's channels came from
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0x10 + from[i], groups.struHDGroupAttr[i].byHDGroupChans[0]) << i;
        EXPECT_EQ(0x10 + from[i], groups.struHDGroupAttr[i].byHDGroupChans[63]) << i;
        EXPECT_EQ(0x80 + i, groups.struHDGroupAttr[i].byRes[0]) << "reserved bytes stay, " << i;
        EXPECT_EQ(0x80 + i, groups.struHDGroupAttr[i].byRes[7]) << i;
    }
    EXPECT_EQ(3u, groups.dwHDGroupCount);

    NET_DVR_HDGROUP_CFG high = Groups({20, 17}, 2);
    Rules::Resort(high);
    EXPECT_EQ((std::vector<int>{0, 20, 0, 0}), Numbers(high)) << "17 moving forward is freed";
}

TEST(HDGroupRulesTest, EmptyGroupsGoAndTheDiskCountStaysInsideTheList) {
    // Disk 2 names group 2 but lies past the count.
    NET_DVR_HDGROUP_CFG groups = Groups({1, 2, 17, 3}, 4);
    Rules::RemoveEmpty(groups, Disks({1, 3, 2}, 2));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 3}), Numbers(groups));
    EXPECT_EQ(2u, groups.dwHDGroupCount);
    EXPECT_EQ(0, groups.struHDGroupAttr[1].byHDGroupChans[0]) << "a freed entry loses its channels";
    EXPECT_EQ(0x81, groups.struHDGroupAttr[1].byRes[0]);

    const struct {
        DWORD count;
        int counted;
    } counts[] = {{0, 0}, {2, 2}, {33, 33}, {40, 33}, {0x7FFFFFFF, 33}, {0xFFFFFFFF, 0}, {0x80000000, 0}};
    for (const auto& c : counts) {
        NET_DVR_HDCFG disks = Disks({}, c.count);
        EXPECT_EQ(c.counted, Rules::CountedDisks(disks)) << c.count;
    }
    // A count of 40 reads the 33 records and not a byte past them.
    std::vector<int> all(NET_DVR_MAX_DISKNUM_V30, 5);
    NET_DVR_HDCFG many = Disks(all, 40);
    EXPECT_EQ(0, Rules::IsEmpty(5, many));
    EXPECT_EQ(1, Rules::IsEmpty(6, many));
    NET_DVR_HDGROUP_CFG five = Groups({5, 6}, 2);
    Rules::RemoveEmpty(five, many);
    EXPECT_EQ((std::vector<int>{5, 0, 0, 0}), Numbers(five));
    EXPECT_EQ(1, Rules::IsEmpty(1, Disks({1}, 0xFFFFFFFF))) << "a negative count reads no disk";
}

TEST(HDGroupRulesTest, AddingFindingAndLookingUp) {
    NET_DVR_HDGROUP_CFG full = Groups({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 16);
    const NET_DVR_HDGROUP_CFG before = full;
    EXPECT_EQ(0, Rules::Add(4, full));
    EXPECT_EQ(0, std::memcmp(&before, &full, sizeof(full))) << "nothing changed";
    EXPECT_EQ(-1, Rules::EmptyIndex(full));

    NET_DVR_HDGROUP_CFG some = Groups({1, 0, 3}, 2);
    EXPECT_EQ(1, Rules::EmptyIndex(some));
    EXPECT_EQ(1, Rules::IsNew(2, some));
    EXPECT_EQ(0, Rules::IsNew(3, some));
    EXPECT_EQ(1, Rules::Add(2, some));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), Numbers(some));
    EXPECT_EQ(3u, some.dwHDGroupCount);
    EXPECT_EQ(0, some.struHDGroupAttr[1].byHDGroupChans[10]);
    EXPECT_EQ(0x81, some.struHDGroupAttr[1].byRes[3]);
    EXPECT_EQ(3, Rules::EmptyIndex(some));
    NET_DVR_HDGROUP_CFG none = Groups({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 3);
    EXPECT_EQ(-1, Rules::EmptyIndex(none)) << "no free entry";
    EXPECT_EQ(0, Rules::Add(9, none));

    NET_DVR_HDCFG disks = Disks({1}, 1);
    disks.struHDInfo[32].dwHDNo = 9;
    EXPECT_EQ(32, Rules::DiskIndexByNumber(disks, 9)) << "past the count, across all 33 records";
    EXPECT_EQ(0, Rules::DiskIndexByNumber(disks, 100));
    EXPECT_EQ(-1, Rules::DiskIndexByNumber(disks, -1));
    EXPECT_EQ(-1, Rules::DiskIndexByNumber(disks, 12345));
}

// ---- the alarm input records ----

// The record inside guard bytes, to see a write past either end.
template <class Record>
struct Guarded {
    unsigned char before[64];
    Record record;
    unsigned char after[64];
    explicit Guarded(unsigned char fill) {
        std::memset(this, 0xC3, sizeof(*this));
        std::memset(&record, fill, sizeof(record));
    }
    bool GuardsKept() const {
        for (unsigned char b : before) {
            if (b != 0xC3) return false;
        }
        for (unsigned char b : after) {
            if (b != 0xC3) return false;
        }
        return true;
    }
};

int32_t IntAt(const NET_DVR_ALARMINCFG_V40& record, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + at, sizeof(value));
    return value;
}

TEST(AlarmInRecordConvertTest, TheTablesRecordBecomesAZeroedDialogRecordAndBack) {
    Guarded<NET_DVR_ALARMINCFG_V30> input(0x00);
    std::memset(input.record.sAlarmInName, 'N', sizeof(input.record.sAlarmInName));  // 32 bytes, no end
    input.record.byAlarmType = 1;
    input.record.byAlarmInHandle = 1;
    input.record.byRelRecordChan[0] = 1;
    input.record.byRelRecordChan[63] = 1;
    std::memset(input.record.byRes1, 0x44, sizeof(input.record.byRes1));

    Guarded<NET_DVR_ALARMINCFG_V40> action(0xEE);
    Convert::ToActionRecord(input.record, 1, action.record);
    EXPECT_TRUE(action.GuardsKept());
    EXPECT_EQ(sizeof(NET_DVR_ALARMINCFG_V40), action.record.dwSize);
    EXPECT_EQ(0, std::memcmp(action.record.sAlarmInName, input.record.sAlarmInName, 32));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&action.record);
    EXPECT_EQ(1, bytes[36]);
    EXPECT_EQ(1, bytes[37]);
    EXPECT_EQ(2, IntAt(action.record, 16792));
    EXPECT_EQ(1, IntAt(action.record, 16796)) << "the first channel";
    EXPECT_EQ(64, IntAt(action.record, 16800)) << "the 64th";
    EXPECT_EQ(0, IntAt(action.record, 16804));
    size_t nonZero = 0;
    for (size_t i = 0; i < sizeof(action.record); ++i) {
        nonZero += bytes[i] != 0 ? 1 : 0;
    }
    // Two bytes of the size word, the name, state and handling, the count
    // and the two channels.
    EXPECT_EQ(2u + 32u + 2u + 1u + 2u, nonZero) << "everything else is zero";

    // Back, into a record whose other bytes must stay.
    Guarded<NET_DVR_ALARMINCFG_V30> back(0x5A);
    Convert::FromActionRecord(action.record, 1, back.record);
    EXPECT_TRUE(back.GuardsKept());
    EXPECT_EQ(0, std::memcmp(back.record.sAlarmInName, input.record.sAlarmInName, 32));
    EXPECT_EQ(1, back.record.byAlarmType);
    EXPECT_EQ(1, back.record.byAlarmInHandle);
    EXPECT_EQ(1, back.record.byRelRecordChan[0]);
    EXPECT_EQ(1, back.record.byRelRecordChan[63]);
    EXPECT_EQ(0, back.record.byRelRecordChan[1]);
    EXPECT_EQ(0x5A, back.record.byRes1[0]) << "bytes the dialog does not share are kept";
    EXPECT_EQ(0x5A, back.record.byRes2[0]);
    EXPECT_EQ(0x5A5A5A5Au, back.record.dwSize);
}

TEST(AlarmInRecordConvertTest, AChannelListTheRecordCannotHoldIsReadAsFarAsItGoes) {
    Guarded<NET_DVR_ALARMINCFG_V40> action(0x00);
    auto* bytes = reinterpret_cast<unsigned char*>(&action.record);
    const int32_t huge = 0x7FFFFFFF;
    std::memcpy(bytes + 16792, &huge, sizeof(huge));
    for (int n = 0; n < 512; ++n) {
        const int32_t channel = 3 + n;  // channels beyond the 64 flags are left out
        std::memcpy(bytes + 16796 + 4 * n, &channel, sizeof(channel));
    }
    Guarded<NET_DVR_ALARMINCFG_V30> input(0x00);
    Convert::FromActionRecord(action.record, 3, input.record);
    EXPECT_TRUE(input.GuardsKept());
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(1, input.record.byRelRecordChan[i]) << i;
    }
    const int32_t ends = -1;
    std::memcpy(bytes + 16796 + 4 * 2, &ends, sizeof(ends));
    Convert::FromActionRecord(action.record, 3, input.record);
    EXPECT_EQ(1, input.record.byRelRecordChan[1]);
    EXPECT_EQ(0, input.record.byRelRecordChan[2]) << "-1 ends the list";
}

}  // namespace
