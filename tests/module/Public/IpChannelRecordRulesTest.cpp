// The IP channel group record's shared rules on byte fixtures of the 50792-
// byte group: numbering, device ids of both bytes, the blank entry, the
// fixed-width texts, binding and the windows' "free" and "listed" rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "Public/IpChannelRecordRules.h"

namespace {

using Record = Kelo7310::IpChannelRecordRules;

std::unique_ptr<NET_DVR_IPPARACFG_V40> IpRecordZero() {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group.get(), 0, sizeof(*group));
    return group;
}

uint8_t* IpRecordBytes(NET_DVR_IPPARACFG_V40& group) { return reinterpret_cast<uint8_t*>(&group); }

// Stream source entry p at 19028 + 496p: kind, then the id's low byte at
// 5 and high byte at 7.
void IpRecordStream(NET_DVR_IPPARACFG_V40& group, int position, uint8_t kind, uint8_t low, uint8_t high) {
    uint8_t* entry = IpRecordBytes(group) + 19028 + 496 * position;
    entry[0] = kind;
    entry[5] = low;
    entry[7] = high;
}

void IpRecordSourceAddress(NET_DVR_IPPARACFG_V40& group, int position, const char* text) {
    std::memcpy(IpRecordBytes(group) + 19028 + 496 * position + 8, text, std::strlen(text));
}

TEST(IpChannelRecordRules, NumbersChannelsAndDevicesAcrossGroups) {
    auto group0 = IpRecordZero();
    const int32_t groups = 1;
    const int32_t start = 33;
    std::memcpy(IpRecordBytes(*group0) + 4, &groups, 4);
    std::memcpy(IpRecordBytes(*group0) + 16, &start, 4);
    EXPECT_EQ(1, Record::GroupCount(*group0));
    EXPECT_EQ(33, Record::ChannelNumber(*group0, 0));
    EXPECT_EQ(33 + 70, Record::ChannelNumber(*group0, 70));
    EXPECT_EQ(70, Record::FullIndex(1, 6));
    EXPECT_EQ(1, Record::GroupOf(70));
    EXPECT_EQ(6, Record::PositionOf(70));
    const int32_t negative = -3;
    std::memcpy(IpRecordBytes(*group0) + 4, &negative, 4);
    EXPECT_EQ(0, Record::GroupCount(*group0)) << "a negative count is no group";

    struct SCase {
        int id;
        bool names;
        int group;
        int slot;
    };
    const SCase cases[] = {{1, true, 0, 0},    {64, true, 0, 63},  {65, true, 1, 0},
                           {256, true, 3, 63}, {0, false, -1, -1}, {-5, false, -1, -1}};
    for (const SCase& c : cases) {
        Record::SDeviceSlot where;
        EXPECT_EQ(c.names, Record::DeviceSlot(c.id, where)) << c.id;
        EXPECT_EQ(c.group, where.group) << c.id;
        EXPECT_EQ(c.slot, where.slot) << c.id;
        if (c.names) {
            EXPECT_EQ(c.id, Record::DeviceId(where.group, where.slot));
        }
    }
    // An id past the groups held names no device.
    Record::SDeviceSlot where;
    EXPECT_FALSE(Record::DeviceSlot(300, where, 2));
    EXPECT_EQ(-1, where.group);
    EXPECT_TRUE(Record::DeviceSlot(128, where, 2));
    EXPECT_EQ(1, where.group);
}

// Group 0's count (bytes 4-7), digital channel count (12-15) and first IP
// channel (16-19) as a device may send them: every group read is a blocking
// request, so a stated count never reaches past the channels stated nor past
// what a recorder holds, and a start that would overflow is the device's error.
TEST(IpChannelRecordRules, GroupCountAndStartAreBoundedByWhatARecorderHolds) {
    struct SCase {
        int32_t groups;
        uint32_t digital;
        int32_t start;
        int readable;
        bool countSound;
        bool startSound;
    };
    // clang-format off
    const SCase cases[] = {
        {1,          64,         33,          1, true,  true},
        {4,          256,        33,          4, true,  true},
        {4,          65,         33,          2, true,  true},   // the channels fill two groups
        {1,          0,          1,           1, true,  true},   // group 0 is read when stated
        {0,          64,         33,          0, true,  true},
        {-7,         64,         33,          0, false, true},
        {100000,     512,        33,          8, false, true},
        {0x7FFFFFFF, 0xFFFFFFFF, 33,          8, false, true},
        {0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A,  8, false, true},   // every byte 'Z'
        {1,          64,         0,           1, true,  false},
        {1,          64,         INT32_MIN,   1, true,  false},
        {1,          64,         INT32_MAX,   1, true,  false},
        {1,          64,         INT32_MAX - 512, 1, true, true},
    };
    // clang-format on
    for (const SCase& c : cases) {
        auto group0 = IpRecordZero();
        std::memcpy(IpRecordBytes(*group0) + 4, &c.groups, 4);
        std::memcpy(IpRecordBytes(*group0) + 12, &c.digital, 4);
        std::memcpy(IpRecordBytes(*group0) + 16, &c.start, 4);
        EXPECT_EQ(c.readable, Record::ReadableGroups(*group0)) << c.groups << " " << c.digital;
        EXPECT_LE(Record::GroupCount(*group0), Record::kMostGroups) << c.groups;
        EXPECT_EQ(c.countSound, Record::GroupCountSound(*group0)) << c.groups;
        EXPECT_EQ(c.startSound, Record::StartChannelSound(*group0)) << c.start;
    }
}

// A first channel as a device may state it plus the offsets the pages add to
// it (a slot, a slot less one, one less a start): the sum as long as an int
// holds it, else none, or the page's own inert value.
TEST(IpChannelRecordRules, AnOffsetFromAStatedFirstChannelIsNeverTakenPastAnInt) {
    struct SCase {
        long long first;
        long long offset;
        std::optional<int> channel;
    };
    // clang-format off
    const SCase cases[] = {
        {33,        0,              33},
        {33,        63,             96},
        {1,         -1,             0},
        {-5,        2,              -3},
        {INT32_MAX, 0,              INT32_MAX},
        {INT32_MAX, -1,             INT32_MAX - 1},
        {INT32_MAX, 1,              std::nullopt},
        {INT32_MAX, 63,             std::nullopt},
        {INT32_MIN, 0,              INT32_MIN},
        {INT32_MIN, -1,             std::nullopt},
        {INT32_MIN, 1,              INT32_MIN + 1},
        {5,         1LL - INT32_MIN, std::nullopt},  // a channel's number counted from a start of -2^31
        {INT64_MAX, 1,              std::nullopt},
        {INT64_MIN, -1,             std::nullopt},
    };
    // clang-format on
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " + " << c.offset);
        EXPECT_EQ(c.channel, Record::OffsetChannel(c.first, c.offset));
        EXPECT_EQ(c.channel.value_or(64), Record::OffsetChannel(c.first, c.offset, 64));
    }
}

TEST(IpChannelRecordRules, DeviceIdsTakeBothBytesAndBindingWritesThem) {
    auto group = IpRecordZero();
    IpRecordStream(*group, 2, 0, 0, 1);  // low 0, high 1
    IpRecordStream(*group, 3, 0, 5, 0);
    EXPECT_EQ(256, Record::DeviceId(*group, 2));
    EXPECT_EQ(5, Record::DeviceId(*group, 3));
    EXPECT_EQ(0, Record::DeviceId(*group, 64)) << "no position past the record";
    EXPECT_EQ(0, Record::DeviceId(*group, -1));
    EXPECT_TRUE(Record::IsBoundToDevice(group->struStreamMode[2]));

    // Binding rewrites kind and both bytes, nothing else of the entry.
    NET_DVR_STREAM_MODE& entry = group->struStreamMode[4];
    std::memset(&entry, 0xA5, sizeof(entry));
    const NET_DVR_STREAM_MODE before = entry;
    Record::Bind(entry, 321);
    const auto* now = reinterpret_cast<const uint8_t*>(&entry);
    const auto* was = reinterpret_cast<const uint8_t*>(&before);
    EXPECT_EQ(0, now[0]);
    EXPECT_EQ(321 & 0xFF, now[5]);
    EXPECT_EQ(321 >> 8, now[7]);
    for (size_t i = 1; i < sizeof(entry); ++i) {
        if (i != 5 && i != 7) {
            ASSERT_EQ(was[i], now[i]) << "byte " << i;
        }
    }

    // A channel's camera within one group's record: only ids of that group.
    EXPECT_EQ(&group->struIPDevInfo[4], Record::EntryInGroup(*group, 0, 5));
    EXPECT_EQ(&group->struIPDevInfo[0], Record::EntryInGroup(*group, 1, 65));
    EXPECT_EQ(nullptr, Record::EntryInGroup(*group, 0, 65));
    EXPECT_EQ(nullptr, Record::EntryInGroup(*group, 0, 0));
}

TEST(IpChannelRecordRules, BlankEntryIsReadAndWrittenAsItsBytes) {
    NET_DVR_IPDEVINFO entry;
    std::memset(&entry, 0x5A, sizeof(entry));
    Record::MakeBlank(entry);
    uint8_t expected[296] = {};
    std::memcpy(expected + 116, "0.0.0.0", 7);
    std::memcpy(expected + 132, "::", 2);
    EXPECT_EQ(0, std::memcmp(expected, &entry, sizeof(expected)));
    EXPECT_TRUE(Record::IsBlank(entry));

    auto group = IpRecordZero();
    EXPECT_FALSE(Record::IsBlank(group->struIPDevInfo[0])) << "all zero is not blank";
    EXPECT_EQ(-1, Record::FirstBlankSlot(*group));
    EXPECT_EQ(0, Record::FirstUnusedSlot(*group));
    std::memcpy(&group->struIPDevInfo[9], expected, sizeof(expected));
    EXPECT_EQ(9, Record::FirstBlankSlot(*group));
    group->struIPDevInfo[9].wPort = 80;
    EXPECT_FALSE(Record::IsBlank(group->struIPDevInfo[9]));
    for (NET_DVR_IPDEVINFO& used : group->struIPDevInfo) {
        used.byEnable = 1;
    }
    EXPECT_EQ(-1, Record::FirstUnusedSlot(*group));
}

TEST(IpChannelRecordRules, TextsStopAtZeroOrWidthAndAreWrittenCutAndPadded) {
    NET_DVR_IPDEVINFO entry;
    std::memset(&entry, 0, sizeof(entry));
    // A 32-byte name without a terminator is read whole, and not into the
    // password that follows.
    std::memset(entry.sUserName, 'u', sizeof(entry.sUserName));
    std::memcpy(entry.sPassword, "pw", 2);
    EXPECT_EQ(std::string(32, 'u'), Record::FieldText(entry.sUserName));
    EXPECT_EQ("pw", Record::FieldText(entry.sPassword));

    std::memset(entry.sPassword, 'x', sizeof(entry.sPassword));
    EXPECT_TRUE(Record::StoreField(entry.sPassword, "abc"));
    EXPECT_EQ(0, std::memcmp(entry.sPassword, "abc\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_FALSE(Record::StoreField(entry.sPassword, std::string(20, 'p')));
    EXPECT_EQ(std::string(16, 'p'), Record::FieldText(entry.sPassword));
    EXPECT_EQ(0, entry.sDomain[0]) << "nothing past the field";
}

TEST(IpChannelRecordRules, EachWindowHasItsOwnFreeAndListedRule) {
    auto group = IpRecordZero();
    IpRecordStream(*group, 0, 0, 0, 0);  // kind 0, no device
    IpRecordStream(*group, 1, 0, 0, 1);  // kind 0, device 256
    IpRecordStream(*group, 2, 0, 3, 0);
    IpRecordStream(*group, 3, 2, 0, 0);
    IpRecordSourceAddress(*group, 3, "0.0.0.0");
    IpRecordStream(*group, 4, 2, 0, 0);
    IpRecordSourceAddress(*group, 4, "198.51.100.7");
    IpRecordStream(*group, 5, 5, 0, 0);  // kind 5, empty address
    IpRecordStream(*group, 6, 5, 0, 0);
    IpRecordSourceAddress(*group, 6, "0.0.0.0");
    IpRecordStream(*group, 7, 1, 0, 0);

    using Scan = Record::UpgradeScan;
    struct SCase {
        int position;
        bool pagedFree;
        bool guideFree;
        Scan upgrade;
    };
    const SCase cases[] = {
        {0, true, true, Scan::Skip},      {1, false, false, Scan::List}, {2, false, false, Scan::List},
        {3, false, true, Scan::EndGroup}, {4, false, false, Scan::List}, {5, false, true, Scan::EndGroup},
        {6, false, true, Scan::List},     {7, false, false, Scan::Skip},
    };
    for (const SCase& c : cases) {
        const NET_DVR_STREAM_MODE& entry = group->struStreamMode[c.position];
        EXPECT_EQ(c.pagedFree, Record::FreeForPagedAdd(entry)) << c.position;
        EXPECT_EQ(c.guideFree, Record::FreeForGuide(entry)) << c.position;
        EXPECT_EQ(c.upgrade, Record::UpgradeListing(entry)) << c.position;
    }
    EXPECT_EQ("198.51.100.7", Record::SourceAddress(group->struStreamMode[4]));
    EXPECT_EQ("", Record::SourceAddress(group->struStreamMode[2])) << "kind 0 has no address text";

    // An address filling the entry to its end is read without going past it.
    NET_DVR_STREAM_MODE full;
    std::memset(&full, 'a', sizeof(full));
    full.byGetStreamType = 5;
    EXPECT_EQ(488u, Record::SourceAddress(full).size());
}

}  // namespace
