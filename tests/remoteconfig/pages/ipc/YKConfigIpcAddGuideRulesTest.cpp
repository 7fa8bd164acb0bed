// The add guide's rules on byte fixtures: the 300-byte channel request, the
// 104-byte answers across pages, the free IP channels of the 50792-byte
// group records, the table as states (map, spare list, ticks and lists) and
// the batch save.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "ipc/IpcAddGuideRules.h"

namespace ipcaddguiderules {
namespace {

using Guide = YKConfig::IpcAddGuideRules;
using Rules = YKConfig::IpcParameterRules;
using Groups = Guide::Groups;

// ---- fixtures ----

NET_DVR_IPPARACFG_V40 GuideGroup(int groupCount) {
    // The record starts as all zero bytes, so any field a fixture doesn't set reads as zero:
    // device entries not in use, stream entries of kind 0 with device id 0, and empty text. Later
    // byte checks rely on this.
    NET_DVR_IPPARACFG_V40 group;
    std::memset(&group, 0, sizeof(group));
    // The count of groups is a four-byte integer at offset 4. The two-group fixtures set it to 2
    // in group 0 and leave 0 in group 1, so the count that matters is the one in group 0's record.
    std::memcpy(reinterpret_cast<uint8_t*>(&group) + 4, &groupCount, 4);
    return group;
}

uint8_t* GuideBytes(NET_DVR_IPPARACFG_V40& group) { return reinterpret_cast<uint8_t*>(&group); }
// 19028 is where the 64 device entries end: 84 + 64 * 296. Position 2, field 5 is therefore byte
// 19028 + 992 + 5 = 20025. Nothing checks the position, so callers keep it in 0 to 63.
size_t GuideStreamAt(int position, size_t field) { return 19028 + 496 * static_cast<size_t>(position) + field; }
// Slots count from 0, while the device id in a stream entry is one higher. Slot 2 starts at byte
// 84 + 592 = 676 and is named by id 3.
size_t GuideDeviceAt(int slot, size_t field) { return 84 + 296 * static_cast<size_t>(slot) + field; }

// Stream entry p: kind (0), device id low (5) and high (7) byte, channel (6).
void GuideStream(NET_DVR_IPPARACFG_V40& group, int position, int kind, int id, int channel) {
    uint8_t* entry = GuideBytes(group) + GuideStreamAt(position, 0);
    entry[0] = static_cast<uint8_t>(kind);
    // The id is split over two bytes that don't adjoin, with the channel between them. Id 0x100
    // gives 0 here and 1 in byte 7, which catches a reader that looks at the low byte alone.
    entry[5] = static_cast<uint8_t>(id & 0xFF);
    entry[6] = static_cast<uint8_t>(channel);
    entry[7] = static_cast<uint8_t>(id >> 8);
}

void GuideSourceAddress(NET_DVR_IPPARACFG_V40& group, int position, int kind, const char* address) {
    uint8_t* entry = GuideBytes(group) + GuideStreamAt(position, 0);
    entry[0] = static_cast<uint8_t>(kind);
    // No terminator is copied; the zeroed record supplies it. An empty address copies nothing, so
    // the entry then differs from an untouched one in its kind byte alone.
    std::memcpy(entry + 8, address, std::strlen(address));
}

// Device entry s: enable (0), protocol (1), user (4), password (36),
// domain (52), IPv4 (116), port (260).
void GuideDevice(NET_DVR_IPPARACFG_V40& group, int slot, const char* ipv4, const char* domain, uint16_t port,
                 uint8_t protocol = 0) {
    uint8_t* entry = GuideBytes(group) + GuideDeviceAt(slot, 0);
    entry[0] = 1;
    entry[1] = protocol;
    // The texts go in without terminators, so the entry has to be zeroed beforehand. Domain and
    // IPv4 lengths aren't checked either: they have to stay within 64 and 16 bytes, or they would
    // run into the next field.
    std::memcpy(entry + 4, "admin", 5);
    std::memcpy(entry + 36, "Cam12345", 8);
    std::memcpy(entry + 52, domain, std::strlen(domain));
    std::memcpy(entry + 116, ipv4, std::strlen(ipv4));
    std::memcpy(entry + 260, &port, 2);
}

std::string GuideText(const uint8_t* at, size_t width) {
    const char* text = reinterpret_cast<const char*>(at);
    // A text that fills its field has no terminator, as with the user name cut at 32 bytes.
    // Bounding the length by the width stops the read from going on into the field behind it.
    return std::string(text, strnlen(text, width));
}

// Short names in the expectations: "05" for "IP Camera 05", "X" for "XXX".
std::string GuideShort(const QString& name) {
    // "IP Camera " is ten characters long, so what remains is the number. A name of neither form
    // becomes "?", which matches no expected row and so makes the comparison fail.
    return name.startsWith(QStringLiteral("IP Camera ")) ? name.mid(10).toStdString()
                                                         : (name == QStringLiteral("XXX") ? "X" : "?");
}

std::string GuideMap(const Guide::STable& table) {
    std::string text;
    // QMap walks its keys in ascending order, so the text depends on the content alone and can be
    // compared as a plain string such as "0:4 1:-1".
    for (auto it = table.channels.constBegin(); it != table.channels.constEnd(); ++it) {
        text += (text.empty() ? "" : " ") + std::to_string(it.key()) + ":" + std::to_string(it.value());
    }
    return text;
}

std::string GuideSpare(const QVector<int>& spare) {
    std::string text;
    for (const int channel : spare) {
        text += (text.empty() ? "" : " ") + std::to_string(channel);
    }
    return text;
}

// A row: "+" ticked or "-" not, "~" when a choice in it does not count,
// then its list.
std::vector<std::string> GuideRows(const Guide::STable& table) {
    std::vector<std::string> rows;
    for (const Guide::SRow& row : table.rows) {
        // The "~" mark comes from the connected flag. It shows on rows whose list is XXX twice,
        // where picking an item must leave the map and the spare list alone.
        std::string text = std::string(row.ticked ? "+" : "-") + (row.connected ? "" : "~");
        for (int i = 0; i < row.items.size(); ++i) {
            text += (i == 0 ? "" : ",") + GuideShort(row.items[i]);
        }
        rows.push_back(text);
        // Checked here rather than in a test of its own, so that each table state turned into text
        // also proves that a row can be edited exactly when it is ticked.
        EXPECT_EQ(row.ticked, row.enabled) << text;
    }
    return rows;
}

QMap<int, int> GuideListed(int count) {
    QMap<int, int> listed;
    for (int key = 0; key < count; ++key) {
        // Same shape as a query's result: keys are device channels from 0, and -1 means no IP
        // channel is assigned yet.
        listed.insert(key, -1);
    }
    return listed;
}

// ---- the request ----

TEST(IpcAddGuideRulesTest, RequestBytesFromTheForm) {
    struct SCase {
        const char* name;
        int mode;
        const char* address;
        std::string domain;
        std::string ipv4;
        std::string ipv6;
    };
    const SCase cases[] = {
        {"domain name", 1, "cam.example.net", "cam.example.net", "0.0.0.0", ""},
        {"IPv4", 0, "192.0.2.32", "", "192.0.2.32", "::"},
        {"IPv6", 0, "2001:db8::32", "", "0.0.0.0", "2001:db8::32"},
        {"an invalid address", 0, "192.0.2.300", "", "", ""},
    };
    for (const SCase& c : cases) {
        Guide::SQueryForm form;
        form.protocol = 7;
        form.loginMode = c.mode;
        form.address = QString::fromLatin1(c.address);
        // Eight characters longer than the 32-byte field. The password starts right behind it, at
        // 8 + 32 = 40, so a copy that ran over would also spoil the password check.
        form.userName = QString(40, QLatin1Char('u'));
        form.password = QStringLiteral("Demo12345");
        form.port = 8010;
        // The second argument is the page number and lands in byte 4. The fake device below reads
        // it back from there to know which page is asked for.
        const NET_DVR_DEVICE_CHANNEL_COND request = Guide::Request(form, 2);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&request);
        uint32_t size = 0;
        std::memcpy(&size, bytes, 4);
        EXPECT_EQ(300u, size) << c.name;
        EXPECT_EQ(2, bytes[4]) << c.name;
        EXPECT_EQ(7, bytes[5]) << c.name;
        EXPECT_EQ(c.mode, bytes[6]) << c.name;
        EXPECT_EQ(0, bytes[7]) << c.name;
        EXPECT_EQ(std::string(32, 'u'), GuideText(bytes + 8, 32)) << c.name << ": cut at 32";
        EXPECT_EQ("Demo12345", GuideText(bytes + 40, 16)) << c.name;
        EXPECT_EQ(c.domain, GuideText(bytes + 56, 64)) << c.name;
        EXPECT_EQ(c.ipv4, GuideText(bytes + 120, 16)) << c.name;
        EXPECT_EQ(c.ipv6, GuideText(bytes + 136, 128)) << c.name;
        // 8010 is 0x1F4A, so the low byte 0x4A comes first.
        EXPECT_EQ(0x4A, bytes[264]) << c.name << ": 8010 little-endian";
        EXPECT_EQ(0x1F, bytes[265]) << c.name;
        // Whatever follows the port has to be zero, up to the last of the 300 bytes. ASSERT stops
        // at the first stray byte instead of reporting up to 34 of them.
        for (size_t i = 266; i < 300; ++i) {
            ASSERT_EQ(0, bytes[i]) << c.name << " byte " << i;
        }
    }
}

// ---- the query ----

// A device that answers `count` and lists every place of a page below it;
// `refused` is a page that fails with 23 (-1 none). The pages asked are
// noted, as the SDK's call log notes them.
struct SGuideDevice {
    uint32_t count = 0;
    int refused = -1;
    int emptyFrom = -1;  // pages from this one list nothing (-1 none)
    std::vector<int> asked;

    Guide::PageCall Call() {
        // The callback holds a pointer to this object, not a copy, so the device must outlive the
        // query. That is also how the test can read the asked pages afterwards.
        return [this](NET_DVR_DEVICE_CHANNEL_COND& request, NET_DVR_DEVICE_CHANNEL_LIST& answer) -> uint32_t {
            const int page = reinterpret_cast<const uint8_t*>(&request)[4];
            // Noted before the refusal is decided, so a refused page counts as asked: with page 1
            // refused the expected list is 0, 1.
            asked.push_back(page);
            if (page == refused) {
                return 23;
            }
            auto* bytes = reinterpret_cast<uint8_t*>(&answer);
            std::memcpy(bytes + 4, &count, 4);
            for (int i = 0; i < 64; ++i) {
                // Channels are numbered from 0 across pages of 64. With a count of 70, page 1
                // lists places 0 to 5, which are channels 64 to 69, and marks the other 58 as not
                // listed.
                const uint64_t channel = static_cast<uint64_t>(page) * 64 + i;
                const bool listed = channel < count && (emptyFrom < 0 || page < emptyFrom);
                bytes[8 + i] = listed ? 0 : 1;
            }
            return 0;
        };
    }
};

TEST(IpcAddGuideRulesTest, QueryAcrossPages) {
    struct SCase {
        const char* name;
        uint32_t count;
        int refused;
        int emptyFrom;
        uint32_t error;
        std::vector<int> asked;
        int firstKey;
        int lastKey;
        int keys;
    };
    // An absurd count must still end. Four pages hold 256 places, yet the last key is 254, because
    // a key is one below its channel number and the numbers stop at 255. An empty page ends the
    // query earlier and isn't an error, while a refused page returns its code and keeps what
    // earlier pages gave.
    const SCase cases[] = {
        {"70 channels", 70, -1, -1, 0, {0, 1}, 0, 69, 70},
        {"one channel", 1, -1, -1, 0, {0}, 0, 0, 1},
        {"64 channels: one page", 64, -1, -1, 0, {0}, 0, 63, 64},
        {"page 0 refused", 70, 0, -1, 23, {0}, -1, -1, 0},
        {"page 1 refused: page 0 stays", 70, 1, -1, 23, {0, 1}, 0, 63, 64},
        {"a bogus count: four pages, channel numbers up to 255", 0xFFFFFFFFu, -1, -1, 0, {0, 1, 2, 3}, 0, 254, 255},
        {"a page listing nothing ends the query", 0xFFFFFFFFu, -1, 1, 0, {0, 1}, 0, 63, 64},
        {"no channels", 0, -1, -1, 0, {0}, -1, -1, 0},
    };
    for (const SCase& c : cases) {
        SGuideDevice device;
        device.count = c.count;
        device.refused = c.refused;
        device.emptyFrom = c.emptyFrom;
        QMap<int, int> channels;
        // This entry must be gone in each case, even when page 0 is refused and nothing replaces
        // it. If it were left behind, the map would have one key too many and a last key of 500.
        channels.insert(500, 3);  // a previous query's
        Guide::SQueryForm form;
        form.address = QStringLiteral("192.0.2.32");
        EXPECT_EQ(c.error, Guide::Query(form, device.Call(), channels)) << c.name;
        EXPECT_EQ(c.asked, device.asked) << c.name;
        ASSERT_EQ(c.keys, channels.size()) << c.name;
        // The first and last key may not be asked of an empty map, so the -1 values in the empty
        // cases are placeholders that are never compared.
        if (c.keys > 0) {
            EXPECT_EQ(c.firstKey, channels.firstKey()) << c.name;
            EXPECT_EQ(c.lastKey, channels.lastKey()) << c.name;
        }
        for (const int value : channels) {
            EXPECT_EQ(-1, value) << c.name;
        }
    }
}

TEST(IpcAddGuideRulesTest, QueryListsOnlyTheMarkedChannels) {
    int calls = 0;
    QMap<int, int> channels;
    const uint32_t error = Guide::Query(
        Guide::SQueryForm(),
        [&](NET_DVR_DEVICE_CHANNEL_COND&, NET_DVR_DEVICE_CHANNEL_LIST& answer) -> uint32_t {
            ++calls;
            auto* bytes = reinterpret_cast<uint8_t*>(&answer);
            const uint32_t count = 4;
            std::memcpy(bytes + 4, &count, 4);
            // State 0 marks a listed channel; 1 and 2 both mean not listed. The two zeros at
            // places 4 and 5 lie past the count of 4 and would add keys 4 and 5 if the count were
            // ignored.
            const uint8_t states[] = {0, 1, 0, 2, 0, 0};
            std::memcpy(bytes + 8, states, sizeof(states));
            return 0;
        },
        channels);
    EXPECT_EQ(0u, error);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(channels.keys(), (QList<int>{0, 2})) << "places past the count are not read";
}

// ---- free IP channels and names ----

TEST(IpcAddGuideRulesTest, FreeChannelsOfTheGroupsHeld) {
    NET_DVR_IPPARACFG_V40 one = GuideGroup(1);
    GuideStream(one, 0, 0, 1, 1);      // bound
    GuideStream(one, 1, 0, 0x100, 1);  // bound through the high byte
    GuideSourceAddress(one, 2, 2, "0.0.0.0");
    GuideSourceAddress(one, 3, 2, "192.0.2.99");  // an IP Server source in use
    GuideSourceAddress(one, 4, 5, "");
    GuideStream(one, 5, 1, 0, 0);  // a media server source
    // 6 and 7 untouched: kind 0, no device.
    NET_DVR_IPPARACFG_V40 two0 = GuideGroup(2);
    NET_DVR_IPPARACFG_V40 two1 = GuideGroup(0);
    // Position 63 alone stays free in both groups. It becomes channel 63 in group 0 and 64 + 63 =
    // 127 in group 1, which tests both the last position and the group offset.
    for (int position = 0; position < 63; ++position) {
        GuideStream(two0, position, 0, 1, 1);
        GuideStream(two1, position, 0, 1, 1);
    }
    struct SCase {
        const char* name;
        Groups groups;
        unsigned char ipChannels;
        QVector<int> free;
    };
    // The IP channel count limits the search only when there is a single group. The two-group rows
    // pass 2 and still expect position 63, which a limit of 2 would hide.
    const SCase cases[] = {
        {"one group: the first 8 positions", {{0, one}}, 8, {2, 4, 6, 7}},
        {"one group: the first 3 positions", {{0, one}}, 3, {2}},
        {"one group, no IP channel count", {{0, one}}, 0, {}},
        {"two groups: all 64 positions of each", {{0, two0}, {1, two1}}, 2, {63, 127}},
        {"a group not held offers nothing", {{0, two0}}, 2, {63}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.free, Guide::FreeChannels(c.groups, c.ipChannels)) << c.name;
    }
}

TEST(IpcAddGuideRulesTest, NamesAndWhatTheyName) {
    // Names count from 1 and are padded to two digits, with larger numbers left whole. Each pair
    // is tested in both directions, since a row's list holds names and a choice has to be turned
    // back into a channel. "XXX" stands for -1, and so does an empty name.
    const struct {
        int channel;
        const char* name;
    } names[] = {{4, "IP Camera 05"}, {0, "IP Camera 01"}, {99, "IP Camera 100"}, {-1, "XXX"}};
    for (const auto& n : names) {
        EXPECT_EQ(n.name, Guide::ChannelName(n.channel).toStdString());
        EXPECT_EQ(n.channel, Guide::NamedChannel(QString::fromLatin1(n.name))) << n.name;
    }
    EXPECT_EQ(-1, Guide::NamedChannel(QString()));
    EXPECT_EQ("IPC 1", Guide::RowText(0).toStdString());
    EXPECT_EQ("IPC 70", Guide::RowText(69).toStdString());
}

// ---- the table as states ----

struct SGuideStep {
    enum Kind { Untick, Tick, Choose, Header } kind;
    // For a header step, 0 switches all rows off and 2 switches them on.
    int at;    // the row (tick), the key (choice) or the header state
    int item;  // the chosen item
};

TEST(IpcAddGuideRulesTest, TableStates) {
    using S = SGuideStep;
    struct SCase {
        const char* name;
        int listed;
        QVector<int> free;
        // Steps run in order on one table, so a case can build on the state an earlier step left,
        // such as a channel given up by one row and taken by another.
        std::vector<SGuideStep> steps;
        std::string map;
        std::string spare;
        std::vector<std::string> rows;
    };
    // clang-format off
    const SCase cases[] = {
        {"one device channel is offered every free channel",
         1, {4, 5, 6, 7}, {}, "0:4", "5 6 7", {"+05,06,07,08"}},
        {"one device channel, one free channel",
         1, {4}, {}, "0:4", "", {"+05"}},
        {"case A: the free channels past the rows are spare",
         2, {4, 5, 6, 7}, {}, "0:4 1:5", "6 7", {"+05,07,08", "+06,07,08"}},
        {"case B: the rows past the free ones offer nothing",
         6, {4, 5, 6, 7}, {}, "0:4 1:5 2:6 3:7 4:-1 5:-1", "-1",
         {"+05,X", "+06,X", "+07,X", "+08,X", "+~X,X", "+~X,X"}},
        {"case B: a choice in a row offered nothing changes nothing",
         3, {4}, {{S::Choose, 2, 1}}, "0:4 1:-1 2:-1", "-1", {"+05,X", "+~X,X", "+~X,X"}},
        {"unticking puts the channel back in ascending order",
         3, {4, 5, 6, 7, 8}, {{S::Untick, 1, 0}}, "0:4 1:-1 2:6", "5 7 8",
         {"+05,06,08,09", "-06,08,09", "+07,06,08,09"}},
        {"ticking again takes the channel back",
         3, {4, 5, 6, 7, 8}, {{S::Untick, 1, 0}, {S::Tick, 1, 0}}, "0:4 1:5 2:6", "7 8",
         {"+05,08,09", "+06,08,09", "+07,08,09"}},
        {"ticking again takes the first spare when its channel went",
         3, {4, 5, 6, 7, 8}, {{S::Untick, 1, 0}, {S::Choose, 0, 1}, {S::Tick, 1, 0}}, "0:5 1:4 2:6", "7 8",
         {"+06,08,09", "+05,08,09", "+07,08,09"}},
        {"a choice releases the old channel and takes the new one",
         2, {4, 5, 6, 7}, {{S::Choose, 1, 2}}, "0:4 1:7", "5 6", {"+05,06,07", "+08,06,07"}},
        {"case B: unticking gives the rows offered nothing a choice",
         3, {4}, {{S::Untick, 0, 0}}, "0:-1 1:-1 2:-1", "4 -1", {"-05,X", "+X,05,X", "+X,05,X"}},
        {"case B: XXX chosen in a row frees its channel",
         2, {4, 5}, {{S::Choose, 0, 1}}, "0:-1 1:5", "4", {"+X,05", "+06,05"}},
        {"a tick the row has already changes nothing",
         2, {4, 5, 6, 7}, {{S::Tick, 0, 0}}, "0:4 1:5", "6 7", {"+05,07,08", "+06,07,08"}},
        {"header off: every channel spare, padded to rows + 1",
         1, {4}, {{S::Header, 0, 0}}, "0:-1", "4 -1", {"-05"}},
        {"header off: case B",
         3, {4}, {{S::Header, 0, 0}}, "0:-1 1:-1 2:-1", "4 -1 -1 -1", {"-05,X", "-~X,X", "-~X,X"}},
        {"header on after off: each row takes back its channel",
         2, {4, 5, 6, 7}, {{S::Header, 0, 0}, {S::Header, 2, 0}}, "0:4 1:5", "6 7", {"+05,07,08", "+06,07,08"}},
        {"header on after off: the padding stays spare",
         1, {4}, {{S::Header, 0, 0}, {S::Header, 2, 0}}, "0:4", "-1", {"+05,X"}},
        {"header on: a row whose channel went takes the first spare",
         3, {4, 5, 6, 7, 8}, {{S::Untick, 1, 0}, {S::Choose, 0, 1}, {S::Header, 0, 0}, {S::Header, 2, 0}},
         "0:5 1:4 2:6", "7 8 -1", {"+06,08,09,X", "+05,08,09,X", "+07,08,09,X"}},
        {"header on when every row is ticked keeps every choice",
         2, {4, 5, 6, 7}, {{S::Header, 2, 0}}, "0:4 1:5", "6 7", {"+05,07,08", "+06,07,08"}},
    };
    // clang-format on
    for (const SCase& c : cases) {
        // Example for the row whose channel went. Build gives 0:4 1:5 2:6 with 7 8 spare.
        // Unticking row 1 makes the spare list 5 7 8. Item 1 of row 0 is now "06", channel 5, so
        // row 0 takes 5 and releases 4. Ticking row 1 finds 5 gone and takes the first spare, 4:
        // the result is 0:5 1:4 2:6 with 7 8 spare.
        Guide::STable table = Guide::Build(GuideListed(c.listed), c.free);
        for (const SGuideStep& step : c.steps) {
            switch (step.kind) {
                case S::Untick:
                    Guide::Tick(table, step.at, false);
                    break;
                case S::Tick:
                    Guide::Tick(table, step.at, true);
                    break;
                case S::Choose:
                    Guide::Choose(table, step.at, step.item);
                    break;
                case S::Header:
                    // The header state travels in the field that holds a row or a key for the
                    // other steps.
                    Guide::Header(table, step.at);
                    break;
            }
        }
        // Map, spare list and rows are three views of one state and have to agree. In the expected
        // results each free channel is in either the map or the spare list, never both, and a
        // row's list is its own channel followed by the spare ones.
        EXPECT_EQ(c.map, GuideMap(table)) << c.name;
        EXPECT_EQ(c.spare, GuideSpare(table.spare)) << c.name;
        EXPECT_EQ(c.rows, GuideRows(table)) << c.name;
    }
}

TEST(IpcAddGuideRulesTest, AChoiceOfNoKnownRowChangesNothing) {
    Guide::STable table = Guide::Build(GuideListed(2), {4, 5, 6, 7});
    // The state is kept as text before the calls, because a false return alone wouldn't prove that
    // the table was left as it was.
    const std::string map = GuideMap(table);
    const std::string spare = GuideSpare(table.spare);
    EXPECT_FALSE(Guide::Choose(table, -1, 1)) << "the key no row has";
    EXPECT_FALSE(Guide::Choose(table, 7, 1));
    // Row 0 offers three items, 05, 07 and 08, so index 9 is past the end of its list.
    EXPECT_FALSE(Guide::Choose(table, 0, 9)) << "an item the list lacks";
    EXPECT_FALSE(Guide::Tick(table, 5, false));
    EXPECT_EQ(map, GuideMap(table));
    EXPECT_EQ(spare, GuideSpare(table.spare));
    EXPECT_EQ(2u, table.rows.size());
}

TEST(IpcAddGuideRulesTest, SpareListReleaseAndTake) {
    struct SCase {
        QVector<int> spare;
        int released;
        std::string after;
    };
    // The spare list keeps real channels ascending and the -1 places behind them. Releasing 2 into
    // -1 -1 therefore puts it in front, although -1 is the smaller number, and a released -1 goes
    // to the end.
    const SCase cases[] = {
        {{}, 5, "5"},         {{3, 7, -1}, 5, "3 5 7 -1"}, {{3, 7, -1}, 9, "3 7 9 -1"},
        {{3, 7}, 1, "1 3 7"}, {{3, 7}, -1, "3 7 -1"},      {{-1, -1}, 2, "2 -1 -1"},
    };
    for (const SCase& c : cases) {
        QVector<int> spare = c.spare;
        Guide::Release(spare, c.released);
        EXPECT_EQ(c.after, GuideSpare(spare)) << c.released;
    }
    // The -1 in the middle is out of the usual order on purpose: it tells which of the two is
    // removed. Taking the last one would leave "3 -1 5".
    QVector<int> spare{3, -1, 5, -1};
    Guide::Take(spare, -1);
    EXPECT_EQ("3 5 -1", GuideSpare(spare)) << "the first -1";
    // Taking a channel that isn't in the list must do nothing.
    Guide::Take(spare, 8);
    EXPECT_EQ("3 5 -1", GuideSpare(spare));
}

// ---- the batch save ----

// Group 0 of 8 IP channels: position 0 takes channel 1 of 192.0.2.21:8000
// (protocol 0) and position 1 channel 1 of cam.example:8000.
Groups GuideRecorder() {
    NET_DVR_IPPARACFG_V40 group = GuideGroup(1);
    GuideDevice(group, 0, "192.0.2.21", "", 8000);
    GuideDevice(group, 1, "0.0.0.0", "cam.example", 8000);
    // Device ids are slot + 1, so id 1 is the entry at slot 0 and id 2 the one at slot 1.
    // Positions 2 to 7 stay unbound, which is why the tests below pass a free count of 6.
    GuideStream(group, 0, 0, 1, 1);
    GuideStream(group, 1, 0, 2, 1);
    return {{0, group}};
}

Rules::SSave GuideForm(int mode, const char* address, int port, int protocol = 0) {
    Rules::SSave form;
    form.loginMode = mode;
    form.address = QString::fromLatin1(address);
    form.port = port;
    form.userName = QStringLiteral("admin");
    // Differs from the password in the fixture's own entries, so finding it in an entry shows that
    // the save wrote it there.
    form.password = QStringLiteral("Demo12345");
    form.protocol = protocol;
    form.transport = 4;
    return form;
}

TEST(IpcAddGuideRulesTest, BatchSaveRefusalsLeaveEveryGroupAsItWas) {
    NET_DVR_IPPARACFG_V40 full = GuideGroup(1);
    for (int slot = 0; slot < 64; ++slot) {
        // All 64 entries are in use, but no stream entry is bound to them. The save has free
        // channels and still must refuse, for want of an entry.
        GuideDevice(full, slot, "192.0.2.99", "", 8000);
    }
    struct SCase {
        const char* name;
        Groups groups;
        QMap<int, int> channels;
        int freeCount;
        Rules::SSave form;
        Guide::EBatch result;
        std::string text;
    };
    // clang-format off
    const SCase cases[] = {
        {"more ticked rows than free channels", GuideRecorder(), {{0, 2}, {1, 3}}, 1,
         GuideForm(0, "192.0.2.32", 8010), Guide::EBatch::LimitReached, "Channel number already achieved maximum."},
        {"a channel already bound under the address and port", GuideRecorder(), {{0, 2}, {1, 3}}, 6,
         GuideForm(0, "192.0.2.21", 8000), Guide::EBatch::AlreadyExist, "IPC 01 already exist."},
        {"a channel already bound under the domain and port", GuideRecorder(), {{0, 2}}, 6,
         GuideForm(1, "cam.example", 8000, 9), Guide::EBatch::AlreadyExist, "IPC 01 already exist."},
        {"no device entry left in the group", {{0, full}}, {{0, 2}}, 6, GuideForm(0, "192.0.2.32", 8010),
         Guide::EBatch::NoFreeEntry, "No free IP device entry in this channel group."},
    };
    // clang-format on
    for (const SCase& c : cases) {
        // The save edits the groups it is given, so it works on a copy and the case keeps the
        // original for comparison.
        Groups groups = c.groups;
        const Guide::SBatch batch =
            Guide::SaveBatch(groups, c.channels, c.freeCount, c.form, Rules::DeviceMaps(c.groups));
        EXPECT_EQ(c.result, batch.result) << c.name;
        // A refusal concerns the whole batch. In the second case device channel 2 isn't bound yet,
        // but channel 1 is, so neither is added and the text names 01 alone.
        EXPECT_TRUE(batch.added.empty()) << c.name;
        EXPECT_EQ(c.text, Guide::BatchText(batch).toStdString()) << c.name;
        ASSERT_EQ(c.groups.size(), groups.size()) << c.name;
        // Comparing whole records also catches a save that wrote part of its changes before it
        // refused.
        EXPECT_EQ(0, std::memcmp(&c.groups.at(0), &groups.at(0), sizeof(NET_DVR_IPPARACFG_V40))) << c.name;
    }
    // Several channels already bound are all named.
    Groups two = GuideRecorder();
    // Binds channel 2 of the device at slot 0 as well, so both keys of the next call, 0 and 1, are
    // already present as channels 1 and 2.
    GuideStream(two.at(0), 2, 0, 1, 2);
    const Guide::SBatch both =
        Guide::SaveBatch(two, {{0, 3}, {1, 4}}, 6, GuideForm(0, "192.0.2.21", 8000), Rules::DeviceMaps(two));
    EXPECT_EQ("IPC 01  02 already exist.", Guide::BatchText(both).toStdString());
}

TEST(IpcAddGuideRulesTest, BatchSaveGivesEachChannelAnEntryOfItsOwn) {
    struct SCase {
        const char* name;
        QMap<int, int> channels;
        Rules::SSave form;
        std::vector<int> added;
    };
    // The third case has the address and port of the entry at slot 0 but protocol 3 instead of 0,
    // and is saved. The domain case above is refused although its protocol differs, so the
    // protocol tells cameras apart by address but not by domain.
    const SCase cases[] = {
        {"two channels of one device", {{0, 2}, {1, 3}}, GuideForm(0, "192.0.2.32", 8010), {2, 3}},
        {"the unticked rows are skipped", {{0, -1}, {1, 5}, {2, -1}}, GuideForm(0, "192.0.2.32", 8010), {5}},
        {"another protocol at the same address is another camera", {{0, 2}}, GuideForm(0, "192.0.2.21", 8000, 3), {2}},
    };
    for (const SCase& c : cases) {
        const Groups before = GuideRecorder();
        Groups groups = before;
        // The device maps are built from the state before the save, the one the duplicate check
        // has to look at.
        const Guide::SBatch batch = Guide::SaveBatch(groups, c.channels, 6, c.form, Rules::DeviceMaps(before));
        ASSERT_EQ(Guide::EBatch::Saved, batch.result) << c.name;
        EXPECT_EQ(c.added, batch.added) << c.name;
        const auto* bytes = reinterpret_cast<const uint8_t*>(&groups.at(0));
        // The first entries not in use are slots 2, 3, ... in order.
        int slot = 2;
        for (auto it = c.channels.constBegin(); it != c.channels.constEnd(); ++it) {
            // An unticked row uses up neither a position nor an entry, so the slot must not
            // advance here. With 0:-1 1:5 2:-1, row 1 still gets slot 2.
            if (it.value() < 0) {
                continue;
            }
            const int position = it.value();
            EXPECT_EQ(0, bytes[GuideStreamAt(position, 0)]) << c.name;
            // Two channels of one camera get separate entries with the same address: ids 3 and 4
            // for slots 2 and 3, not one shared id.
            EXPECT_EQ(slot + 1, bytes[GuideStreamAt(position, 5)]) << c.name;
            // The key counts device channels from 0, but the record stores them from 1: key 1 is
            // written as channel 2.
            EXPECT_EQ(it.key() + 1, bytes[GuideStreamAt(position, 6)]) << c.name;
            EXPECT_EQ(0, bytes[GuideStreamAt(position, 7)]) << c.name;
            EXPECT_EQ(4, bytes[GuideStreamAt(position, 8)]) << c.name << ": the transport";
            EXPECT_EQ(1, bytes[GuideDeviceAt(slot, 0)]) << c.name;
            EXPECT_EQ(c.form.protocol, bytes[GuideDeviceAt(slot, 1)]) << c.name;
            EXPECT_EQ("admin", GuideText(bytes + GuideDeviceAt(slot, 4), 32)) << c.name;
            EXPECT_EQ("Demo12345", GuideText(bytes + GuideDeviceAt(slot, 36), 16)) << c.name;
            // The form is in address mode, so the domain must stay empty.
            EXPECT_EQ("", GuideText(bytes + GuideDeviceAt(slot, 52), 64)) << c.name;
            EXPECT_EQ(c.form.address.toStdString(), GuideText(bytes + GuideDeviceAt(slot, 116), 16)) << c.name;
            uint16_t port = 0;
            std::memcpy(&port, bytes + GuideDeviceAt(slot, 260), 2);
            EXPECT_EQ(c.form.port, port) << c.name;
            ++slot;
        }
        // After the loop the slot is the one behind the last entry used. It must still be unused,
        // which shows that the batch took no more entries than it had ticked rows.
        EXPECT_EQ(0, bytes[GuideDeviceAt(slot, 0)]) << c.name << ": nothing more taken";
    }

    // Nothing ticked: accepted, nothing changed.
    const Groups before = GuideRecorder();
    Groups groups = before;
    // Saved with an empty list is a different outcome from a refusal, so a caller can't judge
    // success by whether anything was added.
    const Guide::SBatch none =
        Guide::SaveBatch(groups, {{0, -1}, {1, -1}}, 6, GuideForm(0, "192.0.2.32", 8010), Rules::DeviceMaps(before));
    EXPECT_EQ(Guide::EBatch::Saved, none.result);
    EXPECT_TRUE(none.added.empty());
    EXPECT_EQ(0, std::memcmp(&before.at(0), &groups.at(0), sizeof(NET_DVR_IPPARACFG_V40)));

    // An IPv6 address goes to the IPv6 text whole, not cut into the IPv4
    // one; a second add of the same channel under it is refused.
    Groups v6 = GuideRecorder();
    const Guide::SBatch v6Saved =
        Guide::SaveBatch(v6, {{0, 2}}, 6, GuideForm(0, "2001:db8::1:32", 8010), Rules::DeviceMaps(v6));
    ASSERT_EQ(Guide::EBatch::Saved, v6Saved.result);
    const auto* v6Bytes = reinterpret_cast<const uint8_t*>(&v6.at(0));
    // The three fields adjoin: IPv4 at 116 is 16 bytes wide, IPv6 at 132 is 128 wide, and the port
    // follows at 260. The entry is at slot 2, the first one GuideRecorder leaves unused.
    EXPECT_EQ("2001:db8::1:32", GuideText(v6Bytes + GuideDeviceAt(2, 132), 128));
    EXPECT_EQ("0.0.0.0", GuideText(v6Bytes + GuideDeviceAt(2, 116), 16));
    const Guide::SBatch v6Again =
        Guide::SaveBatch(v6, {{0, 3}}, 6, GuideForm(0, "2001:db8::1:32", 8010), Rules::DeviceMaps(v6));
    EXPECT_EQ(Guide::EBatch::AlreadyExist, v6Again.result);

    // A channel of group 1 binds an entry of group 1: device id 65 and up.
    NET_DVR_IPPARACFG_V40 group0 = GuideGroup(2);
    NET_DVR_IPPARACFG_V40 group1 = GuideGroup(0);
    // Takes slot 0 of group 1, so that the save has to go on to slot 1 there.
    GuideDevice(group1, 0, "192.0.2.40", "", 8000);
    Groups twoGroups{{0, group0}, {1, group1}};
    const Guide::SBatch second =
        Guide::SaveBatch(twoGroups, {{0, 70}}, 6, GuideForm(0, "192.0.2.32", 8010), Rules::DeviceMaps(twoGroups));
    ASSERT_EQ(Guide::EBatch::Saved, second.result);
    const auto* bytes1 = reinterpret_cast<const uint8_t*>(&twoGroups.at(1));
    EXPECT_EQ(66, bytes1[GuideStreamAt(6, 5)]) << "slot 1 of group 1";
    EXPECT_EQ("192.0.2.32", GuideText(bytes1 + GuideDeviceAt(1, 116), 16));
    // Group 0 has 64 unused entries, but a channel is bound to an entry of its own group, so
    // nothing there may change.
    EXPECT_EQ(0, std::memcmp(&group0, &twoGroups.at(0), sizeof(group0))) << "group 0 untouched";
}

}  // namespace
}  // namespace ipcaddguiderules
