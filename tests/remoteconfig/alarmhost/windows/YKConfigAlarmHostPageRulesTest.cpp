/*
 * Decides, without opening a window, which tree entries a panel loses. SPanel holds the ability
 * documents and hardware counts and hands them to the rules as pointers in SAlarmHostInputs; a
 * test changes the panel, and Hidden then runs a window's rows through AlarmHostPageRules::Holds
 * and returns the keys refused. A key is group * 100 + item, so 604 is item 4 of group 6. Answers
 * that need a further request are callbacks, which lets tests count the requests or check their
 * order. The last two tests cover missing inputs and the match between the rows and the table of
 * hosted pages.
 */
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include "DeviceConfig/HostedPageTable.h"
#include "windows/AlarmHostPageRows.h"
#include "windows/AlarmHostPageRules.h"

// Which entries of the alarm panel windows' trees a panel keeps, decided
// from its documents as the simulated panel answers them.
namespace {

using YKConfig::AlarmHostPageRows;
using YKConfig::AlarmHostPageRules;
using YKConfig::EAlarmHostWindow;
using YKConfig::SAlarmHostInputs;
using Keys = std::set<int>;

std::string Fixture(const char* name) {
    QFile file(QStringLiteral(":/kelosim/abilities/") + QString::fromLatin1(name));
    // A name that cannot be opened fails the running test but does not stop it: the function goes
    // on and returns an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// The document without the elements named.
std::string Without(std::string xml, std::initializer_list<const char*> elements) {
    for (const char* element : elements) {
        // The tag is matched without attributes, and just its first occurrence is cut; an element
        // that is absent leaves the text as it was.
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        const std::size_t from = xml.find(open);
        const std::size_t to = xml.find(close);
        if (from != std::string::npos && to != std::string::npos) {
            // The length runs from the opening tag to the end of the closing one: with from = 10,
            // to = 40 and the 16 characters of "</HideDetection>", 46 characters go, positions 10
            // to 55.
            xml.erase(from, to + close.size() - from);
        }
    }
    return xml;
}

// The demo panel's documents and counts; its basic capability as the
// simulated panel builds it (no software flags, no analog channel).
struct SPanel {
    YKConfig::AlarmHostAbility alarm{Fixture("alarmhost.xml")};
    YKConfig::BasicCapability basic;
    YKConfig::NetAppAbility netApp{Fixture("netapp-panel.xml")};
    YKConfig::SerialAbility serial{Fixture("serial.xml")};
    // Left default-built, this and the record ability offer nothing; the cases switch single
    // capabilities on through m_bCapable.
    YKConfig::EventAbility event;
    YKConfig::RecordAbility record;
    // Points into the members above, so a change to one of them reaches the rules with no further
    // call.
    SAlarmHostInputs in;

    SPanel() {
        // Without this flag no row holds, whatever the documents offer. The analog channel and
        // disk counts are left unset, and the demo cases expect the entries that depend on them to
        // be hidden.
        in.hasCounts = true;
        in.counts.localRS485 = 2;
        in.counts.extendRS485 = 1;
        in.counts.centerGroups = 2;
        in.counts.netCenters = 1;
        in.counts.telCenters = 1;
        in.counts.centers3G = 1;
        in.counts.centersGPRS = 1;
        in.counts.sirens = 2;
        in.counts.gates = 2;
        // Once is enough: a case that assigns a whole new document, such as p.serial =
        // SerialAbility(), replaces the value but not its address.
        Point();
    }
    // A copy would still point at the documents of the panel it came from, and changes to its own
    // would go unnoticed by the rules.
    SPanel(const SPanel&) = delete;

    // The inputs point at this panel's documents.
    void Point() {
        in.alarm = &alarm;
        in.basic = &basic;
        in.netApp = &netApp;
        in.serial = &serial;
        in.event = &event;
        in.record = &record;
    }

    // Evaluates the rules afresh on each call, so it has to be called after the case's change.
    Keys Hidden(EAlarmHostWindow window) const {
        Keys hidden;
        for (const auto& row : AlarmHostPageRows(window)) {
            if (!AlarmHostPageRules::Holds(row.second.rule, in)) {
                hidden.insert(row.first);
            }
        }
        return hidden;
    }
};

// What the demo panel lacks: DDNS, PPPoE and UPnP, disks, analog channels,
// every event document and the picture abilities of a channel.
const Keys kDemoHidden = {101, 102, 103, 200, 201, 500, 501, 600, 601, 602, 603, 604, 605, 606, 607, 608};

// Takes the set by value, so kDemoHidden itself stays as it is for the next case.
Keys With(Keys keys, std::initializer_list<int> more) {
    keys.insert(more);
    return keys;
}

// Compares the whole hidden set, so an entry that vanishes or returns unasked fails a case as
// surely as the one it is about. Cases that lose entries add them to kDemoHidden; those that
// regain some spell out the keys still hidden.
TEST(AlarmHostPageRulesTest, ConfigurationEntriesFollowTheDocumentsCountsAndReads) {
    const struct {
        const char* name;
        std::function<void(SPanel&)> change;
        Keys hidden;
    } cases[] = {
        // Its RS-485 bus offers the RS-485 and power control pages, and its
        // status list names the sirens.
        {"demo panel", [](SPanel&) {}, kDemoHidden},
        {"an analog channel: group 5 items 0 and 1 come back",
         [](SPanel& p) { p.in.counts.analogChannels = 1; },
         {101, 102, 103, 200, 201, 600, 601, 602, 603, 604, 605, 606, 607, 608}},
        {"disks: storage 0 and 1 come back",
         [](SPanel& p) { p.in.diskCount = 2; },
         {101, 102, 103, 500, 501, 600, 601, 602, 603, 604, 605, 606, 607, 608}},
        {"no history search either", [](SPanel& p) { p.alarm.SearchHistoryData = YKConfig::AlarmSearchHistoryData(); },
         With(kDemoHidden, {202})},
        {"RS-485 counts 0: RS-485 and power control gone",
         [](SPanel& p) {
             // Both counts have to be 0 for entries 4 and 704 to go: the next case leaves the
             // extended count at 1 and keeps them.
             p.in.counts.localRS485 = 0;
             p.in.counts.extendRS485 = 0;
         },
         With(kDemoHidden, {4, 704})},
        {"an extended RS-485 port alone keeps them", [](SPanel& p) { p.in.counts.localRS485 = 0; }, kDemoHidden},
        {"option \"Siren\" but not \"siren\": siren operation gone",
         [](SPanel& p) { p.alarm.assistantControl = YKConfig::OptElement("Siren,trigger"); }, With(kDemoHidden, {703})},
        {"status list without \"siren\"",
         [](SPanel& p) { p.alarm.SearchOtherStatus.otherStatusType = YKConfig::OptElement("sirenStatus"); },
         With(kDemoHidden, {802})},
        {"centres: none left", [](SPanel& p) { p.in.counts = {3, 0, 0, 0, 0, 0, 0, 2, 0, 2}; },
         With(kDemoHidden, {104, 105, 106, 107})},
        {"a GPRS centre alone keeps the wireless centre",
         [](SPanel& p) { p.in.counts = {3, 0, 0, 0, 0, 0, 1, 2, 0, 2}; }, With(kDemoHidden, {104, 105, 106})},
        {"no siren", [](SPanel& p) { p.in.counts.sirens = 0; }, With(kDemoHidden, {303})},
        {"gateway answered but not enabled", [](SPanel& p) { p.alarm.GatewayConfig.enabled = false; },
         With(kDemoHidden, {407})},
        {"no point configuration, no mode configuration",
         [](SPanel& p) { p.alarm.AlarmModeConfig = YKConfig::AlarmModeConfig(); }, With(kDemoHidden, {405, 406})},
        {"no transparent channel on either bus", [](SPanel& p) { p.serial = YKConfig::SerialAbility(); },
         With(kDemoHidden, {3, 408})},
        {"software flags and events",
         [](SPanel& p) {
             // The two software flags bring back 101 and 102, and the four capabilities below
             // bring back 603 to 606. The picture entries 600 to 602 stay hidden, since neither
             // their flags nor a picture answer is given here.
             p.basic.m_software.DDNSSupport = true;
             p.basic.m_software.PPPoEConfig = true;
             p.event.exceptionAlarm.m_bCapable = true;
             p.event.traversingVirtualPlane.m_bCapable = true;
             p.event.fieldDetection.m_bCapable = true;
             p.record.m_bCapable = true;
         },
         {103, 200, 201, 500, 501, 600, 601, 602, 607, 608}},
        {"line crossing only logged",
         [](SPanel& p) {
             p.event.traversingVirtualPlane.m_bCapable = true;
             // This flag outweighs the capability set just before it: the entry stays hidden
             // although m_bCapable is true.
             p.event.traversingVirtualPlane.supportLogNotCfg = true;
         },
         kDemoHidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SPanel panel;
        c.change(panel);
        EXPECT_EQ(c.hidden, panel.Hidden(EAlarmHostWindow::Config));
    }
}

// Entries 600 and 601 need both a software flag and their element in the picture answer, while 602
// needs the answer alone: with the flags off and everything answered, just 600 and 601 are hidden.
TEST(AlarmHostPageRulesTest, ThePictureEntriesNeedTheSoftwareFlagAndChannelOnesAnswer) {
    const std::string all = Fixture("videopic-recorder.xml");
    const struct {
        const char* name;
        bool motionFlag;
        bool tamperFlag;
        std::string picture;  // empty: the request was refused
        Keys hidden;          // of 600, 601, 602
    } cases[] = {
        {"refused", true, true, "", {600, 601, 602}},
        {"all answered", true, true, all, {}},
        {"flags missing", false, false, all, {600, 601}},
        {"video loss alone", true, true, Without(all, {"MotionDetection", "HideDetection"}), {600, 601}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SPanel panel;
        panel.basic.m_software.MotionDetectAlarmSupport = c.motionFlag;
        panel.basic.m_software.HideAlarmSupport = c.tamperFlag;
        int asked = 0;
        const std::string& picture = c.picture;
        // Answers from the case's text and counts the requests. It refers to both locals, which
        // therefore have to live until the rules have run.
        panel.in.channelOnePicture = [&asked, &picture]() {
            ++asked;
            return YKConfig::VideoPicAbility(picture);
        };
        Keys hidden;
        for (const int key : {600, 601, 602}) {
            if (!AlarmHostPageRules::Holds(AlarmHostPageRows(EAlarmHostWindow::Config).at(key).rule, panel.in)) {
                hidden.insert(key);
            }
        }
        EXPECT_EQ(c.hidden, hidden);
        // Asks for at least one request rather than exactly one, as three rules are evaluated. In
        // the refused case it shows that the entries are hidden because of the answer and not
        // because nobody asked.
        EXPECT_GE(asked, 1);
    }
}

// Without NTP the time entry asks the panel's ability record, then the time
// zone; with NTP it asks nothing.
TEST(AlarmHostPageRulesTest, TheTimeEntryWithoutNtpAsksTheAbilityRecordThenTheTimeZone) {
    // Without NTP the entry stays if the time zone is read or, failing that, if byte 72 is
    // answered as 0; a 1 or no answer hides it. Both requests are expected even where one would
    // settle the matter.
    const struct {
        const char* name;
        bool ntp;
        // No value means that the ability record was refused, which differs from a 0 that was
        // answered.
        std::optional<int> byte72;
        bool zoneRead;
        bool visible;
        std::vector<std::string> asked;
    } cases[] = {
        {"NTP", true, std::nullopt, false, true, {}},
        {"no NTP, time zone read", false, 1, true, true, {"ability", "zone"}},
        {"no NTP, zone refused, byte 72 = 1", false, 1, false, false, {"ability", "zone"}},
        {"no NTP, zone refused, byte 72 = 0", false, 0, false, true, {"ability", "zone"}},
        {"no NTP, neither answered", false, std::nullopt, false, false, {"ability", "zone"}},
    };
    const YKConfig::EAlarmHostRule rule = AlarmHostPageRows(EAlarmHostWindow::Config).at(1).rule;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SPanel panel;
        if (!c.ntp) {
            // Dropping the whole document takes other network abilities with it, which does no
            // harm here because a single rule is evaluated.
            panel.netApp = YKConfig::NetAppAbility();
        }
        std::vector<std::string> asked;
        panel.in.hostAbilityByte72 = [&asked, &c]() {
            asked.push_back("ability");
            return c.byte72;
        };
        panel.in.timeZoneRead = [&asked, &c]() {
            asked.push_back("zone");
            return c.zoneRead;
        };
        EXPECT_EQ(c.visible, AlarmHostPageRules::Holds(rule, panel.in));
        // Comparing the whole list checks order and number together, so a request made twice fails
        // too.
        EXPECT_EQ(c.asked, asked);
    }
}

// Judges each changed panel for two windows, so a change meant for one also shows what it does to
// the other.
TEST(AlarmHostPageRulesTest, OperationAndStatusEntriesFollowTheirRules) {
    const struct {
        const char* name;
        std::function<void(SPanel&)> change;
        Keys operationHidden;
        Keys statusHidden;
    } cases[] = {
        {"demo panel", [](SPanel&) {}, {}, {}},
        {"no subsystems, gates, RS-485 or fault warning",
         [](SPanel& p) {
             p.alarm.SubSystem = YKConfig::AlarmSubSystem();
             // The fault warning page, entry 5, has two sources. The next case shows that this one
             // keeps the page alone, so it has to go together with SubSystem here.
             p.alarm.CloseOverallFaultAlarm.enabled = false;
             p.in.counts.gates = 0;
             p.in.counts.localRS485 = 0;
             p.in.counts.extendRS485 = 0;
         },
         {0, 4, 5, 6},
         {}},
        {"overall fault warning alone keeps its page",
         [](SPanel& p) { p.alarm.SubSystem.SubSystemCloseWarning.enabled = false; },
         {},
         {}},
        {"no battery, external devices or siren status",
         [](SPanel& p) {
             p.alarm.BatteryVoltage.enabled = false;
             p.alarm.GetExternalDeviceStatus.enabled = false;
             // The siren entries of the two windows have separate sources: this list decides the
             // status one, the option list on the next line decides operation entry 3.
             p.alarm.SearchOtherStatus = YKConfig::AlarmSearchOtherStatus();
             p.alarm.assistantControl = YKConfig::OptElement("trigger");
         },
         {3},
         {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SPanel panel;
        c.change(panel);
        EXPECT_EQ(c.operationHidden, panel.Hidden(EAlarmHostWindow::Operation));
        EXPECT_EQ(c.statusHidden, panel.Hidden(EAlarmHostWindow::Status));
    }
}

// A hub that never bound has no counts: nothing is offered, not even the
// entries every panel has, and a document not given reads as absent.
TEST(AlarmHostPageRulesTest, WithoutCountsEveryEntryIsHiddenAndMissingDocumentsReadAbsent) {
    SPanel panel;
    panel.in.hasCounts = false;
    for (const EAlarmHostWindow window :
         {EAlarmHostWindow::Config, EAlarmHostWindow::Operation, EAlarmHostWindow::Status}) {
        // Comparing sizes is enough: Hidden adds at most one key for each row, so equal sizes mean
        // that no row was kept.
        EXPECT_EQ(AlarmHostPageRows(window).size(), panel.Hidden(window).size());
    }
    // Neither a document nor a callback is set, so the rules that need one have to answer false
    // without reaching through it.
    SAlarmHostInputs bare;
    bare.hasCounts = true;
    EXPECT_TRUE(AlarmHostPageRules::Holds(YKConfig::EAlarmHostRule::Always, bare));
    EXPECT_FALSE(AlarmHostPageRules::Holds(YKConfig::EAlarmHostRule::Zone, bare));
    EXPECT_FALSE(AlarmHostPageRules::Holds(YKConfig::EAlarmHostRule::TimeSource, bare));
    EXPECT_FALSE(AlarmHostPageRules::Holds(YKConfig::EAlarmHostRule::Motion, bare));
}

// An entry the panel lists without a page stands beside the table's rows;
// one placed on a tree item a page already takes would hide that page from
// its window, or be hidden by it, and a window's tree would lose an entry.
TEST(AlarmHostPageRulesTest, AnEntryWithoutPageTakesNoTreeItemOfAPage) {
    for (const EAlarmHostWindow window :
         {EAlarmHostWindow::Config, EAlarmHostWindow::Operation, EAlarmHostWindow::Status}) {
        const YKConfig::EHostFamily family = YKConfig::AlarmHostFamily(window);
        // Starts from the pages the family hosts and adds its places without a page; the sum has
        // to equal the number of rows, so a place missing from either side shows up as a wrong
        // count.
        size_t places = YKConfig::HostedPagesOf(family).size();
        for (const YKConfig::SPagePlace& place : YKConfig::DeviceUnhostedPlaces()) {
            if (place.family != family) {
                continue;
            }
            ++places;
            EXPECT_FALSE(YKConfig::FindHostedPage(family, place.item, place.group, nullptr))
                << "(" << place.group << ", " << place.item << ")";
        }
        EXPECT_EQ(places, AlarmHostPageRows(window).size());
    }
    // A row may have a rule and yet no page: 605 can be kept in the tree with nothing to open.
    EXPECT_FALSE(AlarmHostPageRows(EAlarmHostWindow::Config).at(605).page.has_value());
}

}  // namespace
