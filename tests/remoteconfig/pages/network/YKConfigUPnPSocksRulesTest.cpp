// The rules of the NAT record with its mapping state and of the SOCKS
// record, on byte fixtures: what the pages show of a record, which input
// they refuse, what a save writes and what it leaves.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "NetAppAbility.h"
#include "network/CSocksCfgRules.h"
#include "network/UPnPSettingsRules.h"

namespace upnpsocksrules {

using YKConfig::CSocksCfgRules;
using YKConfig::ESocksField;
using YKConfig::EUPnPField;
using YKConfig::EUPnPPort;
using YKConfig::NetAppAbility;
using YKConfig::SSocksInput;
using YKConfig::SSocksRefusal;
using YKConfig::SUPnPEnabling;
using YKConfig::SUPnPInput;
using YKConfig::SUPnPModeItem;
using YKConfig::SUPnPRefusal;
using YKConfig::SUPnPStateRow;
using YKConfig::UPNP;
using YKConfig::UPnPSettingsRules;

using kelotest::ChangedBytes;
using kelotest::Marked;

// The offsets [from, to) as a set.
std::set<size_t> Span(size_t from, size_t to) {
    // Half-open range: Span(4, 6) gives {4, 5}, and from >= to gives an empty set. Adjacent fields
    // can therefore share a bound, as the name (200 to 264) and the type byte (264 to 265) do
    // below.
    std::set<size_t> span;
    for (size_t i = from; i < to; ++i) {
        span.insert(i);
    }
    return span;
}

// Merges the parts into one allowed set. Overlapping offsets collapse, so the order and overlap of
// the parts don't matter.
std::set<size_t> Union(std::initializer_list<std::set<size_t>> parts) {
    std::set<size_t> all;
    for (const std::set<size_t>& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// True when each changed offset is also an allowed one. std::includes needs both ranges sorted,
// which std::set guarantees. An empty changed set passes too, so this proves that nothing else was
// written but not that anything was; the tests check the written values separately.
bool Within(const std::set<size_t>& changed, const std::set<size_t>& allowed) {
    return std::includes(allowed.begin(), allowed.end(), changed.begin(), changed.end());
}

// ---- NAT record ----

UPNP Capability(const char* inner) { return UPNP(std::string("<UPNP>") + inner + "</UPNP>"); }

// Capability with both modes, a name of 1 to 64 characters and an HTTPS port. The minimum of 1 is
// what makes an empty name refusable in the save test.
const char kFullUpnp[] =
    "<NATType opt=\"manual,auto\"/><friendNameLen min=\"1\" max=\"64\"/>"
    "<HTTPSPort><enabled>true</enabled></HTTPSPort>";

TEST(YKConfigUPnPRulesTest, TheRecordIsReadWithinItsFields) {
    NET_DVR_NAT_CFG record = Marked<NET_DVR_NAT_CFG>();
    // Fills all 64 bytes and leaves no terminator inside the field. The next byte is the mapping
    // type, asserted non-zero below, so a reader that looked for a terminator instead of stopping
    // at the field size would return more than 64 characters.
    std::memset(record.friendlyName, 'N', sizeof(record.friendlyName));
    ASSERT_NE(0, record.mappingType) << "the byte after the name is not a terminator";
    EXPECT_EQ(QString(64, QLatin1Char('N')), UPnPSettingsRules::FriendlyName(record));
    // The low byte of this word is zero, so a reader that narrowed the value to one byte would
    // report the switch as off.
    record.upnpEnabled = 0x0100;
    EXPECT_TRUE(UPnPSettingsRules::Enabled(record)) << "any non-zero word is on";
    record.upnpEnabled = 0;
    EXPECT_FALSE(UPnPSettingsRules::Enabled(record));
    record.httpPort.externalPort = 80;
    record.serverPort.externalPort = 8000;
    record.rtspPort.externalPort = 554;
    // Highest port a 16-bit field can hold; read as a signed 16-bit number it would come back as
    // -1.
    record.httpsPort.externalPort = 65535;
    EXPECT_EQ(80, UPnPSettingsRules::ExternalPort(record, EUPnPPort::Http));
    EXPECT_EQ(8000, UPnPSettingsRules::ExternalPort(record, EUPnPPort::Server));
    EXPECT_EQ(554, UPnPSettingsRules::ExternalPort(record, EUPnPPort::Rtsp));
    EXPECT_EQ(65535, UPnPSettingsRules::ExternalPort(record, EUPnPPort::Https));
}

// ModeItems walks the option list in the order the device gives it and drops entries other than
// manual (code 0) and auto (code 1). "auto,upnp,manual" thus yields {1, 0}. A list with no known
// entry, or no NATType element, yields no items.
TEST(YKConfigUPnPRulesTest, ModesAreTheDevicesManualAndAutoInItsOrder) {
    struct Case {
        const char* inner;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"<NATType opt=\"manual,auto\"/>", {0, 1}},      {"<NATType opt=\"auto\"/>", {1}},
        {"<NATType opt=\"auto,upnp,manual\"/>", {1, 0}}, {"<NATType opt=\"static\"/>", {}},
        {"<friendNameLen min=\"1\" max=\"8\"/>", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        for (const SUPnPModeItem& item : UPnPSettingsRules::ModeItems(Capability(c.inner))) {
            codes.push_back(item.code);
            // Ties each text to its code, so a swapped pair would fail even where the sequence of
            // codes is right.
            EXPECT_EQ(item.code == 0 ? QStringLiteral("manual") : QStringLiteral("auto"), item.text) << c.inner;
        }
        EXPECT_EQ(c.codes, codes) << c.inner;
    }
    // The limit is the capability's maximum, capped at the 64 bytes of the name field: 20 stays
    // 20, while 128 becomes 64. The minimum plays no part here; Check applies it.
    EXPECT_EQ(64, UPnPSettingsRules::NameLimit(Capability(kFullUpnp)));
    EXPECT_EQ(20, UPnPSettingsRules::NameLimit(Capability("<friendNameLen min=\"0\" max=\"20\"/>")));
    EXPECT_EQ(64, UPnPSettingsRules::NameLimit(Capability("<friendNameLen min=\"1\" max=\"128\"/>")))
        << "never more than the record holds";
}

// The one rule both the switch and the mode choice apply.
TEST(YKConfigUPnPRulesTest, PortsAreLockedOnlyWhileUPnPMapsThemAutomatically) {
    // Code -1 stands for a mode choice with no entry matched. Name and mode follow the switch
    // alone. Ports are locked in one combination: UPnP on, mode choice shown and code 1. Change
    // any one of the three, as the other rows do, and the ports open again.
    struct Case {
        bool enabled;
        bool modeShown;
        int code;
        bool nameAndMode;
        bool ports;
    };
    const Case cases[] = {
        {true, true, 1, true, false},    {true, true, 0, true, true},   {true, true, -1, true, true},
        {true, false, 1, true, true},    {false, true, 1, false, true}, {false, true, 0, false, true},
        {false, false, -1, false, true},
    };
    for (const Case& c : cases) {
        const SUPnPEnabling enabling =
            UPnPSettingsRules::Enabling(c.enabled, UPnPSettingsRules::Automatic(c.modeShown, c.code));
        EXPECT_EQ(c.nameAndMode, enabling.nameAndMode) << c.enabled << c.modeShown << c.code;
        EXPECT_EQ(c.ports, enabling.ports) << c.enabled << c.modeShown << c.code;
    }
}

TEST(YKConfigUPnPRulesTest, APortIsItsTrimmedNumberOrZero) {
    // Zero doubles as the result for a typed 0 and for text that is no port, so Check can refuse
    // both with one comparison. "-1" must not wrap round to 65535, and "8o" must not be read as
    // far as its first digit.
    const std::pair<const char*, int> cases[] = {{"80", 80},   {" 8000 ", 8000}, {"65535", 65535}, {"0", 0},  {"", 0},
                                                 {"65536", 0}, {"-1", 0},        {"8o", 0},        {"1 2", 0}};
    for (const auto& [text, port] : cases) {
        EXPECT_EQ(port, UPnPSettingsRules::PortValue(QString::fromLatin1(text))) << text;
    }
}

// Baseline for the save tests: UPnP on in manual mode, the state in which name, mode and ports all
// take part. Each case changes a fresh copy. The port indices have a fixed meaning: 0 is HTTP, 1
// server, 2 RTSP and 3 HTTPS, the same order in which the Store test lists the record's mappings.
SUPnPInput ManualInput() {
    SUPnPInput input;
    input.enabled = true;
    input.nameShown = true;
    input.name = QStringLiteral("Lobby NVR");
    input.modeShown = true;
    input.modeCode = 0;
    input.ports[0] = QStringLiteral("8080");
    input.ports[1] = QStringLiteral("8001");
    input.ports[2] = QStringLiteral("1554");
    input.ports[3] = QStringLiteral("8443");
    input.httpsChecked = true;
    return input;
}

// Check stops at the first refusal, in the order name, HTTP, server, RTSP, HTTPS. The cases break
// several fields at once to pin that order: with ports[1] = "0" and ports[2] = "x" the server port
// is reported. Name checks need UPnP on and the name shown; port checks are skipped just while the
// mode is automatic in the sense of Automatic.
TEST(YKConfigUPnPRulesTest, TheSaveRefusesInThePagesOrder) {
    const UPNP full = Capability(kFullUpnp);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(SUPnPInput&);
        EUPnPField field;
        const char* message;
        // Whether the page moves the focus to the refused field. It is true in an accepted result
        // as well, so it can't be used to tell whether a save was refused.
        bool focus;
    };
    // clang-format off
    const Case cases[] = {
        {"all ports empty: HTTP first", [](SUPnPInput& in) { in.ports[0] = in.ports[1] = in.ports[2] = in.ports[3] = ""; },
         EUPnPField::Http, "HTTP port range is 1-65535.", true},
        {"server before RTSP", [](SUPnPInput& in) { in.ports[1] = "0"; in.ports[2] = "x"; }, EUPnPField::Server,
         "Server port range is 1-65535.", true},
        {"RTSP", [](SUPnPInput& in) { in.ports[2] = "70000"; }, EUPnPField::Rtsp, "RTSP port range is 1-65535.", true},
        {"HTTPS keeps the focus where it is", [](SUPnPInput& in) { in.ports[3] = "0"; }, EUPnPField::Https,
         "HTTPS port range is 1-65535.", false},
        {"HTTPS not offered: not checked", [](SUPnPInput& in) { in.ports[3] = "0"; in.httpsChecked = false; },
         EUPnPField::None, "", true},
        {"empty name, before the ports", [](SUPnPInput& in) { in.name.clear(); in.ports[0] = "0"; }, EUPnPField::Name,
         "Friendly Name cannot be empty.", true},
        {"hidden name is not checked", [](SUPnPInput& in) { in.name.clear(); in.nameShown = false; },
         EUPnPField::None, "", true},
        {"UPnP off checks no name but the ports", [](SUPnPInput& in) { in.enabled = false; in.name.clear(); in.ports[0] = "0"; },
         EUPnPField::Http, "HTTP port range is 1-65535.", true},
        {"auto with UPnP on checks no port", [](SUPnPInput& in) { in.modeCode = 1; in.ports[0] = in.ports[3] = "0"; },
         EUPnPField::None, "", true},
        {"auto with UPnP off checks them", [](SUPnPInput& in) { in.enabled = false; in.modeCode = 1; in.ports[2] = "0"; },
         EUPnPField::Rtsp, "RTSP port range is 1-65535.", true},
        {"auto on a hidden mode choice is manual", [](SUPnPInput& in) { in.modeShown = false; in.modeCode = 1; in.ports[0] = "0"; },
         EUPnPField::Http, "HTTP port range is 1-65535.", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Built anew for each case, since the change edits it in place and would otherwise carry
        // over into the next row.
        SUPnPInput input = ManualInput();
        c.change(input);
        const SUPnPRefusal refusal = UPnPSettingsRules::Check(input, full);
        EXPECT_EQ(c.field, refusal.field) << c.what;
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message) << c.what;
        EXPECT_EQ(c.focus, refusal.focus) << c.what;
    }
    // The shortest name allowed comes from the capability, not from a fixed rule that a name must
    // exist. With a minimum of 0 the empty name passes; with a minimum of 3 the two characters of
    // "ab" are refused as a name error.
    SUPnPInput empty = ManualInput();
    empty.name.clear();
    EXPECT_FALSE(UPnPSettingsRules::Check(empty, Capability("<friendNameLen min=\"0\" max=\"64\"/>")).Refused())
        << "a minimum of 0 takes the empty name";
    empty.name = QStringLiteral("ab");
    EXPECT_EQ(EUPnPField::Name,
              UPnPSettingsRules::Check(empty, Capability("<friendNameLen min=\"3\" max=\"64\"/>")).field);
}

// Offsets of the NAT record that a save may write.
const std::set<size_t> kSwitch = Span(4, 6);
// Directly follows the switch in the record. It is written with 1 whenever UPnP is on, and left as
// the device had it when UPnP is off.
const std::set<size_t> kWord = Span(6, 8);
// All 64 bytes of the name, up to the type byte that follows it. A name written one byte too far
// would land on the mapping type.
const std::set<size_t> kName = Span(200, 264);
const std::set<size_t> kType = Span(264, 265);
// Four bytes for each of the four port mappings. These ranges aren't contiguous, and a write
// between them counts as a change outside the allowed set.
const std::set<size_t> kMappings = Union({Span(152, 156), Span(168, 172), Span(184, 188), Span(268, 272)});

// What Store writes depends on the switch, the mode and what was shown. Off writes the switch and
// the mappings and leaves name, type and word alone. On with auto writes name and type but no
// mapping. On with manual writes them all.
TEST(YKConfigUPnPRulesTest, ASaveWritesWhatItsModeTakes) {
    struct Case {
        const char* what;
        void (*change)(SUPnPInput&);
        // Upper bound on the offsets that may differ from the original record. The flags and
        // numbers after it say which values must really have arrived.
        std::set<size_t> allowed;
        bool mappings;
        bool name;
        int type;  // -1: not written
        int word;  // -1: not written
    };
    // Two rows are easy to misread. With the mode shown but no entry matched (code -1), Store
    // writes type 0, manual. With HTTPS not offered, its mapping is still written with the port
    // from the input, although Check would not have looked at that port.
    const Case cases[] = {
        {"on, manual", [](SUPnPInput&) {}, Union({kSwitch, kWord, kName, kType, kMappings}), true, true, 0, 1},
        {"on, auto", [](SUPnPInput& in) { in.modeCode = 1; }, Union({kSwitch, kWord, kName, kType}), false, true, 1, 1},
        {"off, auto",
         [](SUPnPInput& in) {
             in.enabled = false;
             in.modeCode = 1;
         },
         Union({kSwitch, kMappings}), true, false, -1, -1},
        {"off, manual", [](SUPnPInput& in) { in.enabled = false; }, Union({kSwitch, kMappings}), true, false, -1, -1},
        {"on, no mode or name shown",
         [](SUPnPInput& in) {
             in.modeShown = false;
             in.nameShown = false;
             in.modeCode = -1;
         },
         Union({kSwitch, kWord, kMappings}), true, false, -1, 1},
        {"on, no entry matched", [](SUPnPInput& in) { in.modeCode = -1; },
         Union({kSwitch, kWord, kName, kType, kMappings}), true, true, 0, 1},
        {"on, manual, HTTPS not offered", [](SUPnPInput& in) { in.httpsChecked = false; },
         Union({kSwitch, kWord, kName, kType, kMappings}), true, true, 0, 1},
    };
    for (const Case& c : cases) {
        SUPnPInput input = ManualInput();
        c.change(input);
        // Store has to begin from an exact copy of the marked record, because ChangedBytes finds a
        // write by comparing the two. A byte rewritten with the value it already had can't be seen
        // this way, hence the value checks that follow.
        const NET_DVR_NAT_CFG before = Marked<NET_DVR_NAT_CFG>();
        NET_DVR_NAT_CFG record = before;
        UPnPSettingsRules::Store(input, record);
        EXPECT_TRUE(Within(ChangedBytes(before, record), c.allowed)) << c.what;
        EXPECT_EQ(input.enabled ? 1 : 0, record.upnpEnabled) << c.what;
        // Same order as SUPnPInput::ports, so index i pairs a typed port with its mapping.
        // Reordering one array without the other would compare the wrong ports.
        const NET_DVR_UPNP_PORT* mappings[] = {&record.httpPort, &record.serverPort, &record.rtspPort,
                                               &record.httpsPort};
        const NET_DVR_UPNP_PORT* marked[] = {&before.httpPort, &before.serverPort, &before.rtspPort, &before.httpsPort};
        for (int i = 0; i < 4; ++i) {
            if (c.mappings) {
                // Each mapping is enabled along with its port, also in the rows where UPnP itself
                // is switched off.
                EXPECT_EQ(1, mappings[i]->mapEnabled) << c.what << i;
                EXPECT_EQ(UPnPSettingsRules::PortValue(input.ports[i]), mappings[i]->externalPort) << c.what << i;
            } else {
                // Compares the whole structure, so in auto mode neither the port nor any other
                // part of the device's mapping may be touched.
                EXPECT_EQ(0, std::memcmp(marked[i], mappings[i], sizeof(NET_DVR_UPNP_PORT))) << c.what << i;
            }
        }
        if (c.name) {
            EXPECT_EQ(QStringLiteral("Lobby NVR"), UPnPSettingsRules::FriendlyName(record)) << c.what;
        }
        // For -1 the expected value is the mark from before the save, which turns "not written"
        // into a check of its own.
        EXPECT_EQ(c.type < 0 ? before.mappingType : c.type, record.mappingType) << c.what;
        EXPECT_EQ(c.word < 0 ? before.mappingWord : c.word, record.mappingWord) << c.what;
    }
}

TEST(YKConfigUPnPRulesTest, ANameIsStoredUntrimmedAndCutAtItsField) {
    SUPnPInput input = ManualInput();
    // 6 characters plus 70 make 76, so 64 are kept: " Hall " and 58 of the x's. The leading space
    // has to survive, which a trimming Store would fail.
    input.name = QStringLiteral(" Hall ") + QString(70, QLatin1Char('x'));
    NET_DVR_NAT_CFG record = Marked<NET_DVR_NAT_CFG>();
    const BYTE type = record.mappingType;
    // With the mode hidden, Store has no reason to write the mapping type. Any change to that byte
    // can then come only from the name running over its field.
    input.modeShown = false;
    UPnPSettingsRules::Store(input, record);
    EXPECT_EQ(input.name.left(64), UPnPSettingsRules::FriendlyName(record));
    EXPECT_EQ(type, record.mappingType) << "the name stops at its field";
}

// Builds a state record whose first entries carry the given states; entries beyond the list keep
// their marks. The list must not be longer than the portState array, as nothing here checks it.
NET_DVR_UPNP_NAT_STATE StateOf(const std::vector<DWORD>& states) {
    NET_DVR_UPNP_NAT_STATE state = Marked<NET_DVR_UPNP_NAT_STATE>();
    for (size_t i = 0; i < states.size(); ++i) {
        NET_DVR_UPNP_PORT_STATE& entry = state.portState[i];
        entry.state = states[i];
        // Ports differ from entry to entry (100, 101 and so on inside, 20000, 20001 and so on
        // outside), so a row filled from the wrong entry, or with the two ports swapped, shows up.
        entry.internalPort = static_cast<WORD>(100 + i);
        entry.externalPort = static_cast<WORD>(20000 + i);
        // Clears the marks from the whole address block first; otherwise those left behind the
        // short IPv4 text could be taken for part of the address.
        std::memset(&entry.externalAddress, 0, sizeof(entry.externalAddress));
        std::strcpy(entry.externalAddress.sIpV4, "203.0.113.24");
    }
    return state;
}

TEST(YKConfigUPnPRulesTest, StateRowsShowEntriesZeroToThree) {
    // Entry 0 is valid, entries 1 and 2 are not, and entry 3 holds a value without a text. Its row
    // still appears, with an empty state.
    const NET_DVR_UPNP_NAT_STATE state = StateOf({3, 0, 2, 4});
    const std::vector<SUPnPStateRow> four = UPnPSettingsRules::StateRows(state, true);
    // ASSERT rather than EXPECT, because the loop below indexes four rows and must not run on a
    // shorter list.
    ASSERT_EQ(4u, four.size());
    const char* const services[] = {"HTTP Port", "Server Port", "RTSP Port", "HTTPS Port"};
    const char* const texts[] = {"Valid", "Not Valid", "Not Valid", ""};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QString::fromLatin1(services[i]), four[i].service);
        EXPECT_EQ(QString::number(20000 + i), four[i].externalPort);
        EXPECT_EQ(QStringLiteral("203.0.113.24"), four[i].externalAddress);
        EXPECT_EQ(QString::number(100 + i), four[i].internalPort);
        EXPECT_EQ(QString::fromLatin1(texts[i]), four[i].state) << i;
    }
    // The second argument says whether the device has an HTTPS port. Without it the list ends
    // after RTSP, even though the record still holds a fourth entry.
    EXPECT_EQ(3u, UPnPSettingsRules::StateRows(state, false).size()) << "no HTTPS row without the port";
    // Of these values just 3 reads as valid; 0 to 2 read as not valid, and larger ones give an
    // empty text instead of a guess. The largest DWORD is included so that a signed reading, which
    // would make it -1, can't slip under the "Not Valid" range.
    const std::pair<DWORD, const char*> values[] = {{0, "Not Valid"}, {1, "Not Valid"}, {2, "Not Valid"},
                                                    {3, "Valid"},     {4, ""},          {0xFFFFFFFFu, ""}};
    for (const auto& [value, text] : values) {
        EXPECT_EQ(QString::fromLatin1(text), UPnPSettingsRules::StateText(value)) << value;
    }
}

TEST(YKConfigUPnPRulesTest, AnExternalAddressIsReadNeverPastItsBlock) {
    NET_DVR_UPNP_NAT_STATE state = StateOf({3});
    // Overwrites the complete block, terminator included. The expected 144 characters are its full
    // size, so the reader has to stop by length, before the reserved byte asserted non-zero below.
    std::memset(&state.portState[0].externalAddress, '7', sizeof(state.portState[0].externalAddress));
    ASSERT_NE(0, state.portState[0].byRes[0]) << "the byte after the block is not a terminator";
    EXPECT_EQ(QString(144, QLatin1Char('7')), UPnPSettingsRules::StateRows(state, false)[0].externalAddress);
}

// ---- SOCKS record ----

TEST(YKConfigSocksRulesTest, LocalAddressesAreAnAddressAndAMask) {
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"192.168.1.0/255.255.255.0", true},     {"10.0.0.0/255.0.0.0", true},
        {"0.0.0.0/128.0.0.0", true},             {"192.168.1.2/255.255.255.252", true},
        {"192.168.1.2", false},                  {"192.168.1.2/255.255.255.255", false},
        {"192.168.1.2/0.0.0.0", false},          {"192.168.1.2/255.0.255.0", false},
        {"192.168.1.256/255.255.255.0", false},  {"192.168.1.2/255.255.255.254", false},
        {"", false},                             {"/255.255.255.0", false},
        {"192.168.1.2/255.255.255.0/8", false},  {"192.168.1.2/", false},
        {"192.168..2/255.255.255.0", false},     {"192.168.1.2/255.255.255.0 ", false},
    };
    // clang-format on
    for (const auto& [entry, valid] : cases) {
        EXPECT_EQ(valid, CSocksCfgRules::CheckLocalAddr(QString::fromLatin1(entry))) << entry;
    }
}

const char kA[] = "192.0.2.0/255.255.255.0";
const char kB[] = "198.51.100.0/255.255.255.0";
const char kC[] = "10.0.0.0/255.0.0.0";

// Pads a list to the table's six rows with empty cells. A null QString and one made from ""
// compare equal, so padded cells match those written as "" in the cases. More than six cells would
// not be cut.
QStringList Six(std::initializer_list<const char*> cells) {
    QStringList six;
    for (const char* cell : cells) {
        six << QString::fromLatin1(cell);
    }
    while (six.size() < 6) {
        six << QString();
    }
    return six;
}

TEST(YKConfigSocksRulesTest, TheStoredListFillsTheRowsOfItsEntries) {
    const QString a = QString::fromLatin1(kA);
    const QString b = QString::fromLatin1(kB);
    const QString c = QString::fromLatin1(kC);
    struct Case {
        const char* what;
        QString text;
        QStringList rows;
    };
    // A row is given up to an entry even when the entry is bad, so later ones keep their row. An
    // empty entry also takes the one after it along: ";a;b" leaves row 1 blank, drops a and puts b
    // in row 2. Entries past the sixth aren't shown.
    const Case cases[] = {
        {"empty", QString(), Six({})},
        {"one", a, Six({kA})},
        {"three", a + ';' + b + ';' + c, Six({kA, kB, kC})},
        {"a trailing separator", a + ';', Six({kA})},
        {"a bad second entry keeps the third in row 3", a + ";10.0.0.1;" + c, Six({kA, "", kC})},
        {"two separators swallow the third entry", a + ";;" + c, Six({kA, "", ""})},
        {"a leading separator", ';' + a + ';' + b, Six({"", kB})},
        {"seven entries show six", (QStringList() << a << b << c << a << b << c << a).join(';'),
         Six({kA, kB, kC, kA, kB, kC})},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.rows, CSocksCfgRules::ShowLocalAddr(k.text)) << k.what;
    }
}

TEST(YKConfigSocksRulesTest, CellsJoinWithoutTheEmptyOnesWithinNinetySixCharacters) {
    // The join skips empty cells and puts a separator just between filled ones, so no double
    // separator arises that ShowLocalAddr would read as an empty entry. The price is that row
    // positions aren't kept.
    const QStringList gap = Six({kA, "", kB});
    const QString joined = CSocksCfgRules::JoinLocalAddr(gap);
    EXPECT_EQ(QString::fromLatin1(kA) + ';' + kB, joined);
    EXPECT_EQ(Six({kA, kB}), CSocksCfgRules::ShowLocalAddr(joined)) << "saved rows 1 and 3 come back in rows 1 and 2";

    const QString cell31 = QStringLiteral("192.168.100.100/255.255.255.252");
    ASSERT_EQ(31, cell31.size());
    QStringList three = Six({});
    // Three cells of 31 characters and two separators make 95, one below the limit of 96. Empty
    // cells add neither text nor separator.
    three[0] = three[2] = three[5] = cell31;
    EXPECT_EQ(95, CSocksCfgRules::JoinLocalAddr(three).size());
    EXPECT_TRUE(CSocksCfgRules::FitsLocalAddr(three));
    QStringList full = three;
    // A single character costs two, itself and its separator: 95 + 2 = 97. FitsLocalAddr measures
    // length alone, so the cell needn't be a valid address here.
    full[1] = QStringLiteral("1");  // 97 characters
    EXPECT_FALSE(CSocksCfgRules::FitsLocalAddr(full));
    full[1].clear();
    // 32 + 31 + 31 characters and two separators make 96. The limit is inclusive, as a full field
    // is stored without a terminator.
    full[0] = cell31 + QLatin1Char('x');  // exactly the field
    EXPECT_TRUE(CSocksCfgRules::FitsLocalAddr(full));
}

// Each limit falls back on its own: 63 for the user name and 31 for the password where the
// capability gives none or a maximum of 0. Larger values are capped at the field sizes, so 200
// becomes 64 and 99 becomes 32. A device maximum can therefore exceed the fallback by one.
TEST(YKConfigSocksRulesTest, AccountLimitsComeFromTheCapabilityWithinTheRecord) {
    struct Case {
        const char* socks;
        int user;
        int password;
    };
    const Case cases[] = {
        {"", 63, 31},
        {"<SOCKS><passwordLength min=\"1\" max=\"16\"/></SOCKS>", 63, 16},
        {"<SOCKS><userNameLength min=\"1\" max=\"32\"/><passwordLength min=\"1\" max=\"16\"/></SOCKS>", 32, 16},
        {"<SOCKS><userNameLength min=\"0\" max=\"0\"/></SOCKS>", 63, 31},
        {"<SOCKS><userNameLength min=\"1\" max=\"200\"/><passwordLength max=\"99\"/></SOCKS>", 64, 32},
    };
    for (const Case& c : cases) {
        // The Bonjour element is in each document, so the first row tests a capable device that
        // merely says nothing about SOCKS.
        const NetAppAbility ability(std::string("<NetAppAbility version=\"2.0\"><Bonjour><enabled>true</enabled>"
                                                "</Bonjour>") +
                                    c.socks + "</NetAppAbility>");
        ASSERT_TRUE(ability.m_bCapable) << c.socks;
        EXPECT_EQ(c.user, CSocksCfgRules::UserNameLimit(ability)) << c.socks;
        EXPECT_EQ(c.password, CSocksCfgRules::PasswordLimit(ability)) << c.socks;
    }
    // Limits count only within a document the device gave.
    NetAppAbility absent;
    // Sets a limit on an ability that was never parsed from a document. Were it used, the result
    // would be 8 instead of the fallback of 31.
    absent.socks.passwordLength.SetValue(1, 8);
    EXPECT_EQ(31, CSocksCfgRules::PasswordLimit(absent));
}

// Valid baseline for Check and Store. The spaces around address and user name are there to show
// that Store trims both, and the empty second cell to show that the stored list closes the gap.
SSocksInput ProxyInput() {
    SSocksInput input;
    input.enabled = true;
    input.version = 5;
    input.address = QStringLiteral(" 198.51.100.20 ");
    input.port = QStringLiteral("1080");
    input.userName = QStringLiteral(" relay ");
    input.password = QStringLiteral("Proxy#2024");
    input.cells = Six({kA, "", kB});
    return input;
}

// Check goes through address, port, table and length in that order and reports the first failure.
// Unlike the port check of the NAT page, no part of it depends on the switch. The row is -1 unless
// a table cell is at fault.
TEST(YKConfigSocksRulesTest, TheSaveRefusesInThePagesOrderWhetherOnOrOff) {
    struct Case {
        const char* what;
        void (*change)(SSocksInput&);
        ESocksField field;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {"empty address, SOCKS off",
         [](SSocksInput& in) {
             // Off, blank address and bad port together: the address is still refused, and before
             // the port. Two spaces count as empty, not as an incorrect address, so the text is
             // trimmed first.
             in.enabled = false;
             in.address = "  ";
             in.port = "0";
         },
         ESocksField::Address, -1, "IP address cannot be Empty."},
        {"bad address", [](SSocksInput& in) { in.address = "198.51.100"; }, ESocksField::Address, -1,
         "IP address is not correct."},
        {"a name is no address", [](SSocksInput& in) { in.address = "proxy.example"; }, ESocksField::Address, -1,
         "IP address is not correct."},
        {"0.0.0.0 passes", [](SSocksInput& in) { in.address = "0.0.0.0"; }, ESocksField::None, -1, ""},
        {"port 0", [](SSocksInput& in) { in.port = "0"; }, ESocksField::Port, -1, "Port range is 1 to 65535."},
        {"no port", [](SSocksInput& in) { in.port = ""; }, ESocksField::Port, -1, "Port range is 1 to 65535."},
        {"second bad row",
         [](SSocksInput& in) {
             // Two bad cells, of which the first is reported. The row is a zero-based index, so 3
             // means the fourth row; the empty cells before it are passed over.
             in.cells[3] = "10.0.0.1";
             in.cells[4] = "x";
         },
         ESocksField::Table, 3, "Local address is not correct."},
        {"too long, no message",
         [](SSocksInput& in) {
             // Each cell is valid by itself, so the table check passes and the length check is
             // reached: 6 * 31 + 5 separators = 191 characters, over the 96 allowed.
             for (QString& cell : in.cells) {
                 cell = QStringLiteral("192.168.100.100/255.255.255.252");
             }
         },
         ESocksField::Length, -1, ""},
    };
    for (const Case& c : cases) {
        SSocksInput input = ProxyInput();
        c.change(input);
        const SSocksRefusal refusal = CSocksCfgRules::Check(input);
        EXPECT_EQ(c.field, refusal.field) << c.what;
        EXPECT_EQ(c.row, refusal.row) << c.what;
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message) << c.what;
    }
}

TEST(YKConfigSocksRulesTest, ASaveWritesItsFieldsAndKeepsAVersionItDoesNotOffer) {
    const NET_DVR_SOCKS_CFG before = Marked<NET_DVR_SOCKS_CFG>();
    NET_DVR_SOCKS_CFG record = before;
    SSocksInput input = ProxyInput();
    input.version = 4;  // the account is written although SOCKS 4 hides it
    CSocksCfgRules::Store(input, record);
    // The first four bytes and everything from offset 264 on must stay as the device sent them.
    EXPECT_TRUE(Within(ChangedBytes(before, record), Span(4, 264)));
    EXPECT_EQ(1, record.socksEnabled);
    EXPECT_EQ(4, record.version);
    EXPECT_EQ(1080, record.proxyPort);
    // The record started out full of marks, so these comparisons also need a terminator written
    // behind each text. Address and user name arrive without the spaces ProxyInput put round them.
    EXPECT_STREQ("198.51.100.20", reinterpret_cast<const char*>(record.proxyAddress));
    EXPECT_STREQ("relay", reinterpret_cast<const char*>(record.userName));
    EXPECT_STREQ("Proxy#2024", reinterpret_cast<const char*>(record.password));
    EXPECT_EQ(QString::fromLatin1(kA) + ';' + kB, CSocksCfgRules::LocalAddresses(record));

    // A value outside those the page offers, with -1 for no choice made. Store must then skip the
    // version but still write the switch, so a save doesn't replace a setting the page couldn't
    // show.
    record.version = 9;
    input.version = -1;
    input.enabled = false;
    CSocksCfgRules::Store(input, record);
    EXPECT_EQ(9, record.version) << "no version chosen keeps the device's";
    EXPECT_EQ(0, record.socksEnabled);
}

TEST(YKConfigSocksRulesTest, FullFieldsAreReadWithoutRunningIntoTheNext) {
    NET_DVR_SOCKS_CFG record = Marked<NET_DVR_SOCKS_CFG>();
    std::memset(record.proxyAddress, '1', sizeof(record.proxyAddress));
    std::memset(record.userName, 'u', sizeof(record.userName));
    std::memset(record.password, 'p', sizeof(record.password));
    SSocksInput input = ProxyInput();
    const QString cell = QStringLiteral("192.168.100.100/255.255.255.252");
    input.cells = Six({});
    // Two cells of 31 characters, one of 32 and two separators make exactly 96, which leaves no
    // room for a terminator in the list field.
    input.cells[0] = input.cells[1] = cell;
    input.cells[2] = cell + QLatin1Char('x');
    CSocksCfgRules::Store(input, record);
    // Store has just written the short account of ProxyInput, so both fields must be filled again
    // before their full length can be read back. The expected 64 and 32 characters are the field
    // sizes.
    std::memset(record.userName, 'u', sizeof(record.userName));
    std::memset(record.password, 'p', sizeof(record.password));
    EXPECT_EQ(QString(64, QLatin1Char('u')), CSocksCfgRules::UserName(record));
    EXPECT_EQ(QString(32, QLatin1Char('p')), CSocksCfgRules::Password(record));
    const QString joined = CSocksCfgRules::LocalAddresses(record);
    EXPECT_EQ(96, joined.size()) << "a list that fills its field has no terminator";
    // Only 0 and 1 are known states here; other bytes give -1, neither on nor off. This differs
    // from the NAT switch, where any non-zero value counts as on.
    const std::pair<int, int> states[] = {{0, 0}, {1, 1}, {2, -1}, {255, -1}};
    for (const auto& [byte, shown] : states) {
        record.socksEnabled = static_cast<BYTE>(byte);
        EXPECT_EQ(shown, CSocksCfgRules::EnabledState(record)) << byte;
    }
}

}  // namespace upnpsocksrules
