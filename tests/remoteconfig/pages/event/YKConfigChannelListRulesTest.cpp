#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "ChannelListRules.h"

namespace {

using YKConfig::ChannelListRules;
using YKConfig::ESlotRead;
using YKConfig::SSlotReadResult;
using YKConfig::SSlotResult;
using Item = ChannelListRules::Item;

// A stream-mode entry as the device sends it: kind byte, three reserved
// bytes, then the kind's union, given by byte offset.
NET_DVR_STREAM_MODE Entry(int kind, std::vector<std::pair<int, int>> unionBytes) {
    NET_DVR_STREAM_MODE entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.byGetStreamType = static_cast<BYTE>(kind);
    for (const auto& b : unionBytes) {
        entry.uGetStream.byUnion[b.first] = static_cast<BYTE>(b.second);
    }
    return entry;
}

NET_DVR_IPPARACFG_V40 Group(int groups, int analog, int digital, int firstIp) {
    NET_DVR_IPPARACFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.lGroupNum = groups;
    record.dwAnalogChanNum = static_cast<DWORD>(analog);
    record.dwDigitalChanNum = static_cast<DWORD>(digital);
    record.lStartDigitalChan = firstIp;
    return record;
}

// Kind 0 online, from IP device 1 by its low id byte.
const NET_DVR_STREAM_MODE kOnline = Entry(0, {{0, 1}, {1, 1}});

std::vector<int> Channels(const std::vector<Item>& items) {
    std::vector<int> out;
    for (const Item& item : items) {
        out.push_back(item.channel);
    }
    return out;
}

std::vector<int> Shown(const std::vector<Item>& items) {
    std::vector<int> out;
    for (const Item& item : items) {
        out.push_back(item.shown);
    }
    return out;
}

TEST(YKConfigChannelListRules, EachVariantListsTheEntryKindsItsPageTakes) {
    struct Case {
        const char* what;
        NET_DVR_STREAM_MODE entry;
        bool host, picture, cvr;
    } cases[] = {
        {"kind 0, low id, online", Entry(0, {{0, 1}, {1, 5}}), true, true, true},
        {"kind 0, high id only, online", Entry(0, {{0, 1}, {3, 1}}), true, true, false},
        {"kind 0, both id bytes 0, online", Entry(0, {{0, 1}}), false, false, false},
        {"kind 0, id, offline", Entry(0, {{1, 5}}), false, false, false},
        {"kind 0, id, enable byte 2", Entry(0, {{0, 2}, {1, 5}}), false, false, false},
        {"kind 6, 16-bit id, online", Entry(6, {{0, 1}, {2, 0x34}, {3, 0x12}}), true, false, false},
        {"kind 6, high id byte only", Entry(6, {{0, 1}, {3, 1}}), true, false, false},
        {"kind 6, low byte at offset 1 only", Entry(6, {{0, 1}, {1, 5}}), false, false, false},
        {"kind 6, id, offline", Entry(6, {{2, 7}}), false, false, false},
        {"kind 1, slot valid", Entry(1, {{4, 1}}), true, false, false},
        {"kind 1, slot free", Entry(1, {{0, 1}, {1, 1}}), false, false, false},
        {"kind 2, enabled", Entry(2, {{0, 1}, {1, 1}}), false, false, false},
        {"kind 5, enabled", Entry(5, {{0, 1}, {1, 1}}), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.host, ChannelListRules::HostListsEntry(c.entry)) << c.what;
        EXPECT_EQ(c.picture, ChannelListRules::PictureListsEntry(c.entry)) << c.what;
        EXPECT_EQ(c.cvr, ChannelListRules::CvrListsEntry(c.entry)) << c.what;
    }
}

TEST(YKConfigChannelListRules, AnalogChannelsFollowTheEnableTableAndStayInsideIt) {
    NET_DVR_IPPARACFG_V40 record = Group(1, 4, 0, 33);
    record.byAnalogChanEnable[0] = 1;
    record.byAnalogChanEnable[1] = 1;
    record.byAnalogChanEnable[2] = 0;
    record.byAnalogChanEnable[3] = 1;
    record.byAnalogChanEnable[4] = 1;  // past the count
    ChannelListRules::List list;
    ChannelListRules::AddEnabledAnalog(record, list);
    EXPECT_EQ((std::vector<int>{1, 2, 4}), list.analog);
    EXPECT_EQ((std::vector<int>{1, 2, 4}), Channels(list.items));
    EXPECT_EQ((std::vector<int>{1, 2, 4}), Shown(list.items));
    EXPECT_FALSE(list.items[0].ip);

    // A count past the 64-entry table reads the table only; the IP device
    // entries behind it are never taken for enable bytes.
    NET_DVR_IPPARACFG_V40 many = Group(1, 0xFFFFFFFF, 0, 33);
    std::memset(many.byAnalogChanEnable, 1, sizeof(many.byAnalogChanEnable));
    std::memset(&many.struIPDevInfo[0], 1, sizeof(many.struIPDevInfo[0]));
    ChannelListRules::List all;
    ChannelListRules::AddEnabledAnalog(many, all);
    ASSERT_EQ(64u, all.analog.size());
    EXPECT_EQ(64, all.analog.back());

    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.byChanNum = 3;
    ChannelListRules::List fallback;
    ChannelListRules::AddDeviceAnalog(device, fallback);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), fallback.analog);
}

// Both bytes of the count: a device of 256 IP channels states 0 in the low
// byte alone.
TEST(YKConfigChannelListRules, TheDeviceParametersStateIpChannelsInEitherByte) {
    const struct {
        uint8_t low;
        uint8_t high;
        bool stated;
    } cases[] = {{0, 0, false}, {4, 0, true}, {0, 1, true}, {255, 255, true}};
    for (const auto& c : cases) {
        NET_DVR_DEVICECFG_V40 device;
        std::memset(&device, 0, sizeof(device));
        device.byChanNum = 16;
        device.byIPChanNum = c.low;
        device.byHighIPChanNum = c.high;
        EXPECT_EQ(c.stated, ChannelListRules::StatesIpChannels(device)) << int(c.low) << " " << int(c.high);
    }
}

TEST(YKConfigChannelListRules, TheHostListsIpChannelsOfTheGroupsReadOnly) {
    // 70 IP channels from channel 33: entry 0 and 5 of group 0, entry 3 of
    // group 1 (channel index 67).
    NET_DVR_IPPARACFG_V40 group0 = Group(2, 2, 70, 33);
    group0.byAnalogChanEnable[1] = 1;
    group0.struStreamMode[0] = kOnline;
    group0.struStreamMode[5] = Entry(6, {{0, 1}, {2, 2}});
    NET_DVR_IPPARACFG_V40 group1 = Group(0, 0, 0, 0);
    group1.struStreamMode[3] = Entry(1, {{4, 1}});
    group1.struStreamMode[10] = kOnline;  // index 74: past the digital count

    ChannelListRules::Groups groups{{0, group0}, {1, group1}};
    const ChannelListRules::List list = ChannelListRules::ForHost(groups);
    EXPECT_EQ(33, list.firstIpChannel);
    EXPECT_EQ((std::vector<int>{2}), list.analog);
    EXPECT_EQ((std::vector<int>{33, 38, 100}), list.ip);
    const std::vector<Item> expected{{false, 2, 2}, {true, 1, 33}, {true, 6, 38}, {true, 68, 100}};
    EXPECT_EQ(expected, list.items);

    // A digital count far past the groups read stops at their end.
    group0.dwDigitalChanNum = 0xFFFFFFFF;
    group0.struStreamMode[63] = kOnline;
    const ChannelListRules::List onlyFirst = ChannelListRules::ForHost({{0, group0}});
    EXPECT_EQ((std::vector<int>{33, 38, 96}), onlyFirst.ip);
    EXPECT_TRUE(ChannelListRules::ForHost({}).items.empty());
}

TEST(YKConfigChannelListRules, ReadingGroupsTakesGroupZerosCountAndZeroesAFailedGroup) {
    NET_DVR_IPPARACFG_V40 group0 = Group(3, 0, 150, 1);
    std::vector<int> asked;
    ChannelListRules::Groups groups;
    const int unread = ChannelListRules::ReadGroups(
        group0,
        [&asked](int group, NET_DVR_IPPARACFG_V40& record) {
            asked.push_back(group);
            std::memset(&record, 0x5A, sizeof(record));  // what a failed read leaves
            return group != 1;
        },
        groups);
    EXPECT_EQ((std::vector<int>{1, 2}), asked);
    EXPECT_EQ(1, unread) << "the caller learns of the failed group";
    ASSERT_EQ(3u, groups.size());
    const NET_DVR_IPPARACFG_V40 zero = Group(0, 0, 0, 0);
    NET_DVR_IPPARACFG_V40 zeroed = zero;
    zeroed.dwSize = 0;
    EXPECT_EQ(0, std::memcmp(&groups[1], &zeroed, sizeof(zeroed))) << "a failed group lists nothing";

    ChannelListRules::Groups none;
    EXPECT_EQ(0, ChannelListRules::ReadGroups(
                     Group(-5, 0, 0, 1), [](int, NET_DVR_IPPARACFG_V40&) { return true; }, none));
    EXPECT_EQ(1u, none.size());
}

// Every group read is a blocking 50,792-byte request: a device stating more
// groups than its channels fill, or more than a recorder holds, is asked for
// no more than those; a start channel near either end of an int lists only
// the channels an int can carry, without overflowing.
TEST(YKConfigChannelListRules, HostileCountsAndStartsDriveNoMoreWorkThanTheRecordHolds) {
    struct Case {
        const char* what;
        int groups;
        DWORD digital;
        int firstIp;
        int asked;  // groups 1 up to this - 1 are read
        std::vector<int> hostIp;
    };
    const int low = std::numeric_limits<int>::min();
    const int high = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {"a sound device", 2, 70, 33, 2, {33, 97}},
        {"100,000 groups", 100000, 70, 33, 2, {33, 97}},
        {"the largest count", 0x7FFFFFFF, 0xFFFFFFFF, 33, 8, {33, 97}},
        {"every byte 'Z'", 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A, 8, {0x5A5A5A5A, 0x5A5A5A5A + 64}},
        {"the lowest start", 2, 70, low, 2, {low, low + 64}},
        {"the highest start", 2, 70, high, 2, {high}},
    };
    for (const Case& c : cases) {
        NET_DVR_IPPARACFG_V40 group0 = Group(c.groups, 0, 0, c.firstIp);
        group0.dwDigitalChanNum = c.digital;
        group0.struStreamMode[0] = kOnline;
        std::vector<int> asked;
        ChannelListRules::Groups groups;
        ChannelListRules::ReadGroups(
            group0,
            [&asked](int group, NET_DVR_IPPARACFG_V40& record) {
                asked.push_back(group);
                std::memset(&record, 0, sizeof(record));
                record.struStreamMode[0] = kOnline;
                return true;
            },
            groups);
        EXPECT_EQ(static_cast<size_t>(c.asked - 1), asked.size()) << c.what;
        // Only group 1's first entry stays online, so the lists stay short.
        for (auto& entry : groups) {
            if (entry.first > 1) {
                entry.second.struStreamMode[0] = NET_DVR_STREAM_MODE{};
            }
        }
        EXPECT_EQ(c.hostIp, ChannelListRules::ForHost(groups).ip) << c.what;
        ChannelListRules::CvrFill fill = ChannelListRules::StartCvrFill(group0);
        NET_DVR_IPPARACFG_V40 one = Group(0, 0, 1, 0);
        one.struStreamMode[0] = kOnline;
        ChannelListRules::AddCvrGroup(fill, 1, one);
        if (c.firstIp == high) {
            EXPECT_TRUE(fill.ip.empty()) << c.what << ": channel 65 of this start is past an int";
        } else {
            EXPECT_EQ((std::vector<int>{c.firstIp + 64}), fill.ip) << c.what;
        }
    }
}

TEST(YKConfigChannelListRules, ThePicturePageTakesAnalogChannelsOfTheDeviceRecord) {
    NET_DVR_IPPARACFG_V40 ipParams = Group(1, 2, 8, 33);
    ipParams.byAnalogChanEnable[0] = 1;
    NET_DVR_IPPARACFG_V40 group0 = Group(2, 0, 8, 99);  // the group's own analog table is not read
    group0.byAnalogChanEnable[1] = 1;
    group0.struStreamMode[1] = Entry(0, {{0, 1}, {3, 1}});
    group0.struStreamMode[2] = Entry(6, {{0, 1}, {2, 9}});
    group0.struStreamMode[8] = kOnline;  // past the entry count
    NET_DVR_IPPARACFG_V40 group1 = Group(0, 0, 1, 0);
    group1.struStreamMode[0] = kOnline;
    const ChannelListRules::List list = ChannelListRules::ForPicture(ipParams, {{0, group0}, {1, group1}});
    EXPECT_EQ((std::vector<int>{1}), list.analog);
    EXPECT_EQ((std::vector<int>{34, 97}), list.ip);
    EXPECT_EQ((std::vector<int>{1, 2, 65}), Shown(list.items));
}

// A device without IP channels refuses their parameters: only the device
// parameters tell a fault from that, by the IP channels they state (in
// either byte of the count), and when they cannot be read theirs is the
// failure, with its own error.
TEST(YKConfigChannelListRules, AFailedIpParameterReadCountsOnlyWhereTheDeviceStatesIpChannels) {
    SSlotResult ipRead;
    ipRead.errorKind = 1;
    ipRead.errorCode = 23;
    const int kDevice = YKConfig::CRecordSlot<YKConfig::SoftHardwareConfig>::ConfigId();
    const int kIp = YKConfig::CRecordSlot<YKConfig::IPParamConfig>::ConfigId();
    const struct {
        const char* what;
        bool deviceRead;
        int low;
        int high;
        int configId;
        int errorCode;
    } cases[] = {
        {"no IP channel stated", true, 0, 0, 0, 0},
        {"IP channels stated", true, 8, 0, kIp, 23},
        {"256 IP channels stated in the high byte", true, 0, 1, kIp, 23},
        {"device parameters unread", false, 0, 0, kDevice, 10},
        {"device parameters unread, bytes left stating IP channels", false, 8, 0, kDevice, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_DEVICECFG_V40 device{};
        device.byIPChanNum = static_cast<BYTE>(c.low);
        device.byHighIPChanNum = static_cast<BYTE>(c.high);
        SSlotReadResult deviceRead;
        deviceRead.state = c.deviceRead ? ESlotRead::Read : ESlotRead::Failed;
        deviceRead.errorKind = c.deviceRead ? 0 : 1;
        deviceRead.errorCode = c.deviceRead ? 0 : 10;
        const ChannelListRules::SUnread unread = ChannelListRules::IpParamsUnread(ipRead, deviceRead, device);
        EXPECT_EQ(c.configId, unread.configId);
        EXPECT_EQ(c.configId != 0, unread.Failed());
        EXPECT_EQ(c.configId == kDevice, unread.OfDeviceParameters());
        EXPECT_EQ(c.errorCode, unread.errorCode);
        EXPECT_EQ(c.configId != 0 ? 1 : 0, unread.errorKind);
    }
}

TEST(YKConfigChannelListRules, ACvrFillListsEachGroupOnceAndPagesBySixtyFour) {
    // 150 channels in three groups of 64, 64 and 22, from channel 33.
    std::vector<NET_DVR_IPPARACFG_V40> groups;
    for (int g = 0; g < 3; ++g) {
        NET_DVR_IPPARACFG_V40 record = Group(3, 0, 150, 33);
        for (int k = 0; k < 64 && g * 64 + k < 150; ++k) {
            record.struStreamMode[k] = kOnline;
        }
        groups.push_back(record);
    }
    ChannelListRules::CvrFill fill = ChannelListRules::StartCvrFill(groups[0]);
    EXPECT_EQ(1, fill.pageMaximum);
    EXPECT_TRUE(ChannelListRules::AddCvrGroup(fill, 0, groups[0]));
    EXPECT_EQ(1, fill.pageMaximum);
    EXPECT_FALSE(ChannelListRules::AddCvrGroup(fill, 0, groups[0])) << "a superseded run's report";
    EXPECT_EQ(64u, fill.ip.size());
    EXPECT_TRUE(ChannelListRules::AddCvrGroup(fill, 1, groups[1]));
    EXPECT_TRUE(ChannelListRules::AddCvrGroup(fill, 2, groups[2]));
    EXPECT_FALSE(ChannelListRules::AddCvrGroup(fill, 1, groups[1]));
    EXPECT_EQ(3, fill.pageMaximum);
    ASSERT_EQ(150u, fill.ip.size());
    EXPECT_EQ(33, fill.ip.front());
    EXPECT_EQ(182, fill.ip.back());
    ASSERT_EQ(64u, fill.items.size()) << "the combo never shows more than a page";
    EXPECT_EQ((Item{true, 64, 96}), fill.items.back());

    const std::vector<Item> third = ChannelListRules::CvrPage(fill.ip, fill.firstIpChannel, 3);
    ASSERT_EQ(22u, third.size());
    EXPECT_EQ((Item{true, 129, 161}), third.front());
    EXPECT_EQ((Item{true, 150, 182}), third.back());
    EXPECT_EQ(64u, ChannelListRules::CvrPage(fill.ip, fill.firstIpChannel, 2).size());
    EXPECT_FALSE(ChannelListRules::CvrPageBeyond(fill.ip, 3));
    EXPECT_TRUE(ChannelListRules::CvrPageBeyond(fill.ip, 4));

    // A group's count past its 64 entries reads those entries only.
    NET_DVR_IPPARACFG_V40 wide = Group(1, 0, 0xFFFFFFFF, 1);
    wide.struStreamMode[63] = kOnline;
    ChannelListRules::CvrFill one = ChannelListRules::StartCvrFill(wide);
    ChannelListRules::AddCvrGroup(one, 0, wide);
    EXPECT_EQ((std::vector<int>{64}), one.ip);
    // Exactly 64 channels: no second page; equal to the end, page 2 empties the combo.
    EXPECT_EQ(1, ChannelListRules::StartCvrFill(wide).pageMaximum);
    const std::vector<int> sixtyFour(64, 1);
    EXPECT_FALSE(ChannelListRules::CvrPageBeyond(sixtyFour, 2));
    EXPECT_TRUE(ChannelListRules::CvrPage(sixtyFour, 1, 2).empty());
}

}  // namespace
