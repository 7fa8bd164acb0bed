// The channels page's rules on byte fixtures of the IP channel group
// (50792 bytes), the link states (580), the security levels (1400) and the
// record status of a group (1028): which entries become rows, where each
// text comes from, the buttons a selection gives, what the analog flags
// change and which groups Apply writes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "ipc/IPChannelPageRules.h"
#include "MarkedRecord.h"

namespace ipchannelrules {
namespace {

using Rules = YKConfig::IPChannelPageRules;

// The group record is too large for the stack of every case.
std::unique_ptr<NET_DVR_IPPARACFG_V40> ZeroGroup() {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group.get(), 0, sizeof(*group));
    return group;
}

// Offsets are raw byte positions and not field names, so a case also checks that the struct has
// the layout the rules read. ASSERT_LT leaves just this helper: after a bad offset the calling
// case runs on, already marked as failed.
template <class Record>
void PutByte(Record& record, size_t offset, uint8_t value) {
    ASSERT_LT(offset, sizeof(record));
    reinterpret_cast<uint8_t*>(&record)[offset] = value;
}

// The value is stored in the byte order of the host, and memcpy keeps the write valid at an offset
// that is not aligned for a 32-bit type.
template <class Record>
void Put32(Record& record, size_t offset, uint32_t value) {
    ASSERT_LE(offset + 4, sizeof(record));
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, 4);
}

// Stream entry k of a group at 19028 + 496k: source kind, online flag,
// device number low and high bytes.
void PutStream(NET_DVR_IPPARACFG_V40& group, int entry, uint8_t kind, bool online, int device) {
    // Entry 63 starts at 50276 and ends at 50772, inside the record. The halves of the device
    // number are not neighbours: 66 puts 66 at +5 and 0 at +7, while 256 puts 0 at +5 and 1 at +7.
    const size_t at = 19028 + 496 * static_cast<size_t>(entry);
    PutByte(group, at, kind);
    PutByte(group, at + 4, online ? 1 : 0);
    PutByte(group, at + 5, static_cast<uint8_t>(device & 0xFF));
    PutByte(group, at + 7, static_cast<uint8_t>(device >> 8));
}

// Protocol byte of IP device entry d at 84 + 296d + 1.
void PutProtocol(NET_DVR_IPPARACFG_V40& group, int device, uint8_t protocol) {
    // The index here counts from 0, while the device number that PutStream stores counts from 1.
    // The 64 entries of this table end at 19028, exactly where the stream entries begin.
    PutByte(group, 84 + 296 * static_cast<size_t>(device) + 1, protocol);
}

std::vector<std::string> Describe(const std::vector<Rules::SIPRow>& rows) {
    std::vector<std::string> out;
    for (const Rules::SIPRow& row : rows) {
        out.push_back(std::to_string(row.index) + (row.online ? " on " : " off ") + row.name.toStdString() + " p" +
                      std::to_string(row.protocol));
    }
    return out;
}

TEST(IPChannelPageRulesTest, RowsComeFromDirectEntriesWithADeviceNumberNumberedOverTheGroups) {
    auto group0 = ZeroGroup();
    PutStream(*group0, 0, 0, true, 1);
    PutStream(*group0, 1, 1, true, 2);    // from a stream server: never an IP channel here
    PutStream(*group0, 2, 0, true, 0);    // no device: an empty entry
    PutStream(*group0, 5, 0, false, 66);  // device entry (66 - 1) mod 64 = 1
    // (256 - 1) mod 64 = 63, so this row takes protocol 9 from the last device entry. A look at
    // the low byte alone would take the entry for an empty one.
    PutStream(*group0, 6, 0, true, 256);  // a high byte alone names device 256
    PutProtocol(*group0, 0, 4);
    PutProtocol(*group0, 1, 37);
    PutProtocol(*group0, 63, 9);
    EXPECT_EQ(Describe(Rules::GroupRows(*group0, 0)),
              (std::vector<std::string>{"0 on IP Camera 01 p4", "5 off IP Camera 06 p37", "6 on IP Camera 07 p9"}));

    // Group 1 starts at index 64 and its names go on from 65. The protocol comes from its own
    // device table, zero here, and not from the 4 that group 0 holds for device 1.
    auto group1 = ZeroGroup();
    PutStream(*group1, 0, 0, true, 1);
    EXPECT_EQ(Describe(Rules::GroupRows(*group1, 1)), std::vector<std::string>{"64 on IP Camera 65 p0"});
    // The paged list looks at as many entries as the group has channels.
    Put32(*group0, 12, 3);
    // With a count of 3 the walk covers entries 0 to 2. Entries 5 and 6 drop out though they are
    // filled: the count limits the entries looked at, not the rows returned.
    EXPECT_EQ(Describe(Rules::GroupRows(*group0, 0, Rules::PagedEntries(*group0))),
              std::vector<std::string>{"0 on IP Camera 01 p4"});
    EXPECT_TRUE(Rules::GroupRows(*ZeroGroup(), 0).empty());
}

// The group count is the smallest of the number stated, the digital channels divided by 64 and
// rounded up, and 8, and it is not below 0: 9 stated groups give 3 with 130 channels and 8 with
// 600. With 0xFFFFFFFF channels, rounding up by adding 63 in 32 bits would wrap to 62 and give no
// group at all.
TEST(IPChannelPageRulesTest, CountsTheDeviceSendsAreBoundedByTheRecord) {
    struct Case {
        int32_t groups;
        uint32_t digital;
        uint32_t analog;
        int expectGroups;
        int expectAnalog;
    };
    const Case cases[] = {
        {2, 130, 4, 2, 4},
        {-1, 130, 0, 0, 0},
        {9, 130, 70, 3, 64},
        {1, 0, 64, 0, 64},
        {3, 0xFFFFFFFFu, 65, 3, 64},
        {0, 64, 1, 0, 1},
        // No recorder holds more than 8 groups, whatever the device states.
        {0x7FFFFFFF, 0xFFFFFFF0u, 0, 8, 0},
        {0x5A5A5A5A, 0x5A5A5A5Au, 0x5A5A5A5Au, 8, 64},
        {9, 600, 0, 8, 0},
    };
    for (const Case& c : cases) {
        auto group0 = ZeroGroup();
        Put32(*group0, 4, static_cast<uint32_t>(c.groups));
        Put32(*group0, 12, c.digital);
        Put32(*group0, 8, c.analog);
        EXPECT_EQ(Rules::GroupCount(*group0), c.expectGroups) << c.groups << " groups, " << c.digital;
        EXPECT_EQ(Rules::AnalogCount(*group0), c.expectAnalog) << c.analog;
        EXPECT_EQ(static_cast<int>(Rules::AnalogRows(*group0).size()), c.expectAnalog);
    }
}

// Row i reads byte 20 + i, and a value other than 0 means enabled, so the 7 at byte 22 counts like
// the 1 at byte 20.
TEST(IPChannelPageRulesTest, AnalogRowsShowTheEnableBytesFromOne) {
    auto group0 = ZeroGroup();
    Put32(*group0, 8, 3);
    PutByte(*group0, 20, 1);
    PutByte(*group0, 22, 7);
    const std::vector<Rules::SAnalogRow> rows = Rules::AnalogRows(*group0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].enabled);
    EXPECT_FALSE(rows[1].enabled);
    EXPECT_TRUE(rows[2].enabled);
    EXPECT_EQ(rows[0].name.toStdString(), "Camera 01");
    EXPECT_EQ(rows[2].name.toStdString(), "Camera 03");
}

TEST(IPChannelPageRulesTest, StatesLevelsAndRecordingTextsComeFromTheirBytes) {
    NET_DVR_DIGITAL_CHANNEL_STATE states;
    std::memset(&states, 0, sizeof(states));
    // Channels 0 to 63 read from 68 and channels 64 to 255 from 324, so channel 255 is byte 515.
    // The four bytes sit on the edges of the two arrays, where an index off by one shows.
    PutByte(states, 68, 1);
    PutByte(states, 68 + 63, 6);
    PutByte(states, 324, 11);
    PutByte(states, 324 + 191, 12);
    EXPECT_EQ(Rules::LinkState(states, 0), 1);
    EXPECT_EQ(Rules::LinkState(states, 63), 6);
    EXPECT_EQ(Rules::LinkState(states, 64), 11) << "the extended array";
    EXPECT_EQ(Rules::LinkState(states, 255), 12);
    EXPECT_EQ(Rules::LinkState(states, 256), 0);
    EXPECT_EQ(Rules::LinkState(states, -1), 0);
    EXPECT_EQ(Rules::LinkStateText(1).toStdString(), "The IP camera is connected");
    EXPECT_EQ(Rules::LinkStateText(11).toStdString(), "The IP camera is disconnected");
    EXPECT_EQ(Rules::LinkStateText(99).toStdString(), "Unknown error");

    NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_ levels;
    std::memset(&levels, 0, sizeof(levels));
    PutByte(levels, 4, 1);
    PutByte(levels, 4 + 65, 5);
    EXPECT_EQ(Rules::SecurityLevel(levels, 0), 1);
    EXPECT_EQ(Rules::SecurityLevel(levels, 65), 5);
    // Byte 4 + 1396 = 1400 is the first one past the record, so this index has to give 0 without a
    // read.
    EXPECT_EQ(Rules::SecurityLevel(levels, 1396), 0);
    const std::vector<std::string> security = {"N/A", "Inactive", "Risky", "Weak", "Medium", "Strong", "N/A"};
    for (int level = 0; level <= 6; ++level) {
        EXPECT_EQ(Rules::SecurityText(level).toStdString(), security[static_cast<size_t>(level)]);
    }

    // Entries take 16 bytes from offset 4 and the state is the second byte: 85 for channel 5, 1013
    // for channel 63. The record starts from a pattern instead of zeros, so a read of a
    // neighbouring byte can give itself away.
    NET_DVR_CHAN_GROUP_RECORD_STATUS status = kelotest::Marked<NET_DVR_CHAN_GROUP_RECORD_STATUS>();
    PutByte(status, 4 + 16 * 5 + 1, 1);
    PutByte(status, 4 + 16 * 63 + 1, 12);
    EXPECT_EQ(Rules::RecordState(status, 5), 1);
    EXPECT_EQ(Rules::RecordState(status, 63), 12);
    EXPECT_EQ(Rules::RecordStateText(1).toStdString(), "Recording");
    EXPECT_EQ(Rules::RecordStateText(0).toStdString(), "Not Recording");
    EXPECT_EQ(Rules::RecordStateText(11).toStdString(), "Postback and recording");
    EXPECT_EQ(Rules::RecordStateText(12).toStdString(), "");
    EXPECT_EQ(Rules::RecordStateText(-1).toStdString(), "");
}

TEST(IPChannelPageRulesTest, ASelectionDecidesTheButtons) {
    using S = Rules::SSelection;
    // Fields not set here keep the defaults of SSelection, and the cases count on them: a
    // selection that says nothing of its number is treated as numbered.
    const auto selected = [](int level, int protocol, bool online) {
        S s;
        s.empty = false;
        s.securityLevel = level;
        s.protocol = protocol;
        s.online = online;
        s.activationOffered = true;
        return s;
    };
    struct Case {
        const char* what;
        S selection;
        // modify, remove, net, password, activation decided, activation
        std::vector<bool> expect;
    };
    S none;
    none.activationOffered = true;
    S paged = selected(1, 37, true);
    paged.pagedDevice = true;
    // Level 4 rules out activation by itself, so the false in the last column of the PoE cases
    // says nothing about PoE.
    S poePlugged = selected(4, 4, true);
    poePlugged.startSelectsNic = true;
    poePlugged.channelSelectsNic = 1;
    S poeNetwork = poePlugged;
    poeNetwork.addMode = 1;
    S poeOffline = poeNetwork;
    poeOffline.online = false;
    S notPoe = poePlugged;
    notPoe.channelSelectsNic = 0;
    S noEntry = poePlugged;
    noEntry.channelSelectsNic = -1;
    S noActivation = selected(1, 4, true);
    noActivation.activationOffered = false;
    // The sixth channel of a device whose digital channels start at either
    // end of int, as the page numbers the selection.
    const auto fromStart = [&selected](int start) {
        // INT32_MIN + 5 is still an int, so that channel has a number. INT32_MAX + 5 would
        // overflow, and DeviceChannel returns no value.
        S s = selected(1, 4, true);
        s.index = 5;
        s.numbered = Rules::DeviceChannel(start, s.index).has_value();
        return s;
    };
    S unnumberedPoe = fromStart(INT32_MAX);
    unnumberedPoe.startSelectsNic = true;
    unnumberedPoe.addMode = 1;
    // The net and password columns go together: they need an online, numbered channel and, unless
    // it is paged, a protocol other than 37. Activation needs level 1 as well. A channel counts as
    // PoE when the start selects a NIC and its own entry is 1; it cannot be removed, and it gets
    // camera settings with addMode 1.
    const Case cases[] = {
        {"nothing selected", none, {false, false, false, false, true, false}},
        {"online, level 1", selected(1, 4, true), {true, true, true, true, true, true}},
        {"offline, level 3", selected(3, 4, false), {true, true, false, false, true, false}},
        {"protocol 37", selected(1, 37, true), {true, true, false, false, true, false}},
        {"type 203 ignores protocol and level", paged, {true, true, true, true, false, false}},
        {"without activation the button stays", noActivation, {true, true, true, true, false, false}},
        {"PoE channel plugged in", poePlugged, {true, false, false, false, true, false}},
        {"PoE channel added over the network", poeNetwork, {true, false, true, true, true, false}},
        {"PoE channel offline", poeOffline, {true, false, false, false, true, false}},
        {"no NIC choice of its own", notPoe, {true, true, true, true, true, false}},
        {"no ability entry", noEntry, {true, true, true, true, true, false}},
        {"a start of -2^31 numbers the channel", fromStart(INT32_MIN), {true, true, true, true, true, true}},
        {"past a start of 2^31-1 no number: no camera settings",
         fromStart(INT32_MAX),
         {true, true, false, false, true, false}},
        {"nor with a NIC-selecting start", unnumberedPoe, {true, true, false, false, true, false}},
    };
    for (const Case& c : cases) {
        const Rules::SButtons b = Rules::Buttons(c.selection);
        EXPECT_EQ(
            (std::vector<bool>{b.modify, b.remove, b.netConfig, b.passwordConfig, b.activationDecided, b.activation}),
            c.expect)
            << c.what;
    }
}

// StoreAnalog compares the meaning of a flag with its byte and returns whether it changed one, so
// an enabled 3 is not rewritten as 1.
TEST(IPChannelPageRulesTest, AnalogFlagsChangeOnlyTheEnableArray) {
    auto marked = std::make_unique<NET_DVR_IPPARACFG_V40>(kelotest::Marked<NET_DVR_IPPARACFG_V40>());
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>(*marked);
    // Bytes 20 and 21 hold 3 and 10: both count as enabled.
    EXPECT_FALSE(Rules::StoreAnalog({true, true}, *group0));
    EXPECT_TRUE(kelotest::ChangedBytes(*marked, *group0).empty()) << "a flag that keeps its meaning keeps its byte";

    // Flags past the 64th are ignored: 70 of them would run on over bytes 84 to 89, into the first
    // device entry. The expected set leaves out bytes that were 0 before, since clearing those
    // changes nothing.
    std::vector<bool> seventy(70, false);
    EXPECT_TRUE(Rules::StoreAnalog(seventy, *group0));
    std::set<size_t> expected;
    for (size_t i = 20; i < 84; ++i) {
        if (reinterpret_cast<const uint8_t*>(marked.get())[i] != 0) {
            expected.insert(i);
        }
    }
    EXPECT_EQ(kelotest::ChangedBytes(*marked, *group0), expected) << "64 flags, the IP table untouched";
    for (size_t i = 20; i < 84; ++i) {
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(group0.get())[i], 0) << i;
    }
}

TEST(IPChannelPageRulesTest, ApplyWritesTheChangedGroupsThatWereRead) {
    // Group 1 changed but was not read, and group 2 was read but did not change, so 0 and 3
    // remain.
    const auto changed = [](int group) { return group != 2; };
    EXPECT_EQ(Rules::GroupsToWrite({true, false, true, true}, changed), (std::vector<int>{0, 3}));
    EXPECT_TRUE(Rules::GroupsToWrite({false}, changed).empty());
    EXPECT_TRUE(Rules::GroupsToWrite({}, changed).empty());
}

}  // namespace
}  // namespace ipchannelrules
