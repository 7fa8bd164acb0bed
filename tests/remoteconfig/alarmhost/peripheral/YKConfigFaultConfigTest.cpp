/*
 * Tests fault handling first as plain rules, then through the window. The rules part feeds small
 * ability elements and marked records to FaultConfigRules and checks rows, sources, tabs and byte
 * positions. The page part gives a simulated panel an ability document and sometimes a record,
 * opens the page, ticks rows and compares the held record after Apply. A row's value is a bit
 * number, and the chosen source decides which pair of linkage masks the two linkage lists edit.
 * Documents and records must be in place before the page opens, since it reads them then.
 */
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "alarmhost/AlarmProcessFaultConfig.h"
#include "common/CAlarmDeviceNameResource.h"
#include "peripheral/CFaultConfig.h"
#include "peripheral/FaultConfigRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The alarm panel's fault handling: the fault rows the panel names, the
// sources and tabs its flags leave, where each source's masks sit in the
// 336-byte record, and what Apply writes through the window on the
// simulated demo panel.
namespace faultpage {
namespace {

using YKConfig::AlarmProcessFaultConfig;
using YKConfig::CTableView;
using YKConfig::FaultConfigRules;
using ykremwindow::AlarmHostWindowFixture;
using Fault = NET_DVR_ALARMHOST_FAULT_CFG;

// Builds the ability from only the element under test, so a case lists just the flags it is about
// and the rest count as absent.
AlarmProcessFaultConfig Ability(const std::string& children) {
    return AlarmProcessFaultConfig("<ProcessFaultConfig>" + children + "</ProcessFaultConfig>");
}

std::string Flag(const char* name) { return std::string("<") + name + ">true</" + name + ">"; }

// Turns the sources into plain pairs, which the test library can compare as a whole and print when
// they differ.
std::vector<std::pair<std::string, int>> SourcesOf(const std::vector<YKConfig::SFaultSource>& sources) {
    std::vector<std::pair<std::string, int>> out;
    for (const YKConfig::SFaultSource& source : sources) {
        out.emplace_back(source.text.toStdString(), source.value);
    }
    return out;
}

// Rows fills two parallel lists, where values[k] is the bit number of texts[k]. The order comes
// from the tokens and not from the bits: networkAbnormal before lowVoltageOfBattery gives 5, then
// 1. A word that is not known, such as harddiskFault, gives no row and does not shift the bits of
// the others.
TEST(FaultConfigRulesTest, TheRowsAreTheKnownFaultWordsInTheirOrder) {
    // The names are looked up through this shared resource, so it is initialised before the first
    // call to Rows.
    KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance()->Init();
    const struct {
        std::vector<std::string> tokens;
        std::vector<std::string> texts;
        std::vector<int> values;
    } cases[] = {
        {{"ACOutage", "sensorFault"}, {"AC power down", "Sensor fault"}, {0, 10}},
        {{"networkAbnormal", "harddiskFault", "", "lowVoltageOfBattery"},
         {"Network fault", "Battery under voltage"},
         {5, 1}},
        {{"devicePreventDisassemble", "telephoneOffLine", "RS485busAbnormal", "wirelessAbnormal", "expandbusAbnormal",
          "hardDiskAbnormal", "FPGAFault"},
         {"Host prevent apart", "Line got disconnected", "485 Abnormal", "Wireless exception",
          "Expansion Bus exception", "HDD exception", "FPGA fault"},
         {2, 3, 4, 6, 7, 8, 9}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<QString> texts;
        std::vector<QVariant> values;
        FaultConfigRules::Rows(c.tokens, texts, values,
                               KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
        std::vector<std::string> gotTexts;
        std::vector<int> gotValues;
        for (size_t k = 0; k < texts.size(); ++k) {
            gotTexts.push_back(texts[k].toStdString());
            gotValues.push_back(values[k].toInt());
        }
        EXPECT_EQ(c.texts, gotTexts);
        EXPECT_EQ(c.values, gotValues);
    }
}

// A source's value is 0 for Global and otherwise the subsystem's position in the list, counted
// from 1. That value later picks the masks in the record, so it has to follow the position and not
// the text of the entry.
TEST(FaultConfigRulesTest, SourcesFollowTheFlagsAndTheSubsystemPositions) {
    std::vector<std::string> forty;
    for (int s = 1; s <= 40; ++s) {
        forty.push_back(std::to_string(s));
    }
    using Sources = std::vector<std::pair<std::string, int>>;
    // In the skipped-entry case the first entry gives no source, but the second one, "1", is still
    // Subsystem2. Numbering only the usable entries would send its ticks to the first subsystem's
    // masks. The last case shows that the fault light and detection flags bring no source, because
    // their masks exist once for the whole panel.
    const struct {
        const char* name;
        std::string flags;
        std::vector<std::string> subsystems;
        Sources sources;
        bool shown;
    } cases[] = {
        {"overall only",
         Flag("overallFaultJointLED") + Flag("overallFaultJointSound"),
         {"1", "2"},
         {{"Global", 0}},
         true},
        {"subsystem sound only",
         Flag("subsystemFaultJointSound"),
         {"1", "2", "3", "4"},
         {{"Subsystem1", 1}, {"Subsystem2", 2}, {"Subsystem3", 3}, {"Subsystem4", 4}},
         true},
        {"a skipped entry keeps its place",
         Flag("subsystemFaultJointLED"),
         {"0xffffffff", "1", "2"},
         {{"Subsystem2", 2}, {"Subsystem3", 3}},
         true},
        {"both kinds",
         Flag("overallFaultJointSound") + Flag("subsystemFaultJointLED"),
         {"1"},
         {{"Global", 0}, {"Subsystem1", 1}},
         true},
        {"no linkage flag", Flag("faultJointFaultLight") + Flag("checkFault"), {"1", "2"}, {}, false},
    };
    for (const auto& c : cases) {
        const AlarmProcessFaultConfig ability = Ability(c.flags);
        EXPECT_EQ(c.sources, SourcesOf(FaultConfigRules::Sources(ability, c.subsystems))) << c.name;
        EXPECT_EQ(c.shown, FaultConfigRules::SourceShown(ability)) << c.name;
    }

    // The record holds 32 subsystems' masks: later positions give no source.
    const Sources sources = SourcesOf(FaultConfigRules::Sources(Ability(Flag("subsystemFaultJointLED")), forty));
    // Forty entries are offered and positions 33 to 40 are dropped. Checking the last pair as well
    // as the count shows that the first 32 were kept.
    ASSERT_EQ(32u, sources.size());
    EXPECT_EQ(std::make_pair(std::string("Subsystem32"), 32), sources.back());
}

// The LED and sound tabs each appear when either the overall or the subsystem flag is set. In the
// first case one comes from an overall flag and the other from a subsystem flag.
TEST(FaultConfigRulesTest, TabsFollowTheFlagsInTheirOrder) {
    using Tab = FaultConfigRules::EFaultTab;
    const struct {
        std::string flags;
        std::vector<Tab> tabs;
    } cases[] = {
        {Flag("overallFaultJointLED") + Flag("subsystemFaultJointSound") + Flag("faultJointFaultLight"),
         {Tab::IndicatorLight, Tab::SoundOutput, Tab::FaultLight}},
        {Flag("subsystemFaultJointSound"), {Tab::SoundOutput}},
        {Flag("subsystemFaultJointLED"), {Tab::IndicatorLight}},
        {Flag("faultJointFaultLight"), {Tab::FaultLight}},
        {Flag("checkFault"), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tabs, FaultConfigRules::Tabs(Ability(c.flags))) << c.flags;
    }
}

// Source 0 uses the overall masks at 8 and 12. Source n from 1 to 32 has its light mask at 16 + 4
// * (n - 1) and its sound mask at 144 + 4 * (n - 1), so source 32 ends at 143 and 271.
TEST(FaultConfigRulesTest, EachSourceStoresItsTwoMasksAndNothingElse) {
    const struct {
        int source;
        std::set<size_t> light;
        std::set<size_t> sound;
    } cases[] = {
        {0, {8, 9, 10, 11}, {12, 13, 14, 15}},
        {1, {16, 17, 18, 19}, {144, 145, 146, 147}},
        {2, {20, 21, 22, 23}, {148, 149, 150, 151}},
        {32, {140, 141, 142, 143}, {268, 269, 270, 271}},
    };
    for (const auto& c : cases) {
        const Fault read = kelotest::Marked<Fault>();
        Fault stored = read;
        // The four bytes of each mask differ from one another and between the masks, so swapped
        // masks or swapped bytes would show.
        ASSERT_TRUE(FaultConfigRules::StoreLinkage(stored, c.source, 0xA1A2A3A4u, 0xB1B2B3B4u));
        std::set<size_t> both = c.light;
        both.insert(c.sound.begin(), c.sound.end());
        EXPECT_EQ(both, kelotest::ChangedBytes(read, stored)) << "source " << c.source;
        EXPECT_EQ(0xA1A2A3A4u, FaultConfigRules::LightMask(stored, c.source));
        EXPECT_EQ(0xB1B2B3B4u, FaultConfigRules::SoundMask(stored, c.source));
        // Reads the bytes at the expected offset without LightMask. If StoreLinkage and LightMask
        // shared a wrong position, they would still agree with each other, but not with this.
        uint32_t atLight = 0;
        std::memcpy(&atLight, reinterpret_cast<const uint8_t*>(&stored) + *c.light.begin(), 4);
        EXPECT_EQ(0xA1A2A3A4u, atLight) << "source " << c.source;
    }
    // Source 33 is the first one past the arrays: its light mask would fall at 144, on the first
    // subsystem's sound mask. Storing must refuse and leave the record untouched, and reading
    // gives an empty mask.
    for (const int outside : {-1, 33, 1000}) {
        const Fault read = kelotest::Marked<Fault>();
        Fault stored = read;
        EXPECT_FALSE(FaultConfigRules::StoreLinkage(stored, outside, 1, 1)) << outside;
        EXPECT_TRUE(kelotest::ChangedBytes(read, stored).empty()) << outside;
        EXPECT_EQ(0u, FaultConfigRules::LightMask(read, outside));
    }
}

// ---- through the window ----

QString PanelDocument() {
    // The document comes from the program's built-in resources. If it cannot be opened the result
    // is empty, and DocumentWith then reports the missing fault element.
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The demo document with the fault element (and the subsystem list, when
// given) replaced.
QString DocumentWith(const QString& faults, const QString& subsystems = QString()) {
    QString text = PanelDocument();
    const int from = text.indexOf(QStringLiteral("<ProcessFaultConfig>"));
    const QString end = QStringLiteral("</ProcessFaultConfig>");
    const int to = text.indexOf(end, from);
    if (from < 0 || to < 0) {
        // This only records the failure, because a function that returns a value cannot use the
        // fatal assertions. The text goes back unchanged and the test runs on.
        ADD_FAILURE() << "the demo document has no fault element";
        return text;
    }
    text.replace(from, to + end.size() - from, QStringLiteral("<ProcessFaultConfig>") + faults + end);
    if (!subsystems.isEmpty()) {
        const int list = text.indexOf(QStringLiteral("<subSystemNo "));
        // The length runs from the start of the tag through its closing "/>", hence the + 2, so
        // the old element is replaced whole with its attributes.
        text.replace(list, text.indexOf(QStringLiteral("/>"), list) + 2 - list,
                     QStringLiteral("<subSystemNo opt=\"") + subsystems + QStringLiteral("\"/>"));
    }
    return text;
}

// Opens the page on the demo panel or on a copy with its own abilities. The helpers find widgets
// by object name and rows by their shown text, and Held, Hold and Writes deal with the simulator
// directly.
class FaultPageTest : public AlarmHostWindowFixture {
protected:
    YKConfig::CFaultConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(0, 4);
        return dynamic_cast<YKConfig::CFaultConfig*>(CurrentPage());
    }
    // The copy has to exist before the window opens at its address. A test that also needs its own
    // record cannot use this helper, as Hold must come between the two steps.
    YKConfig::CFaultConfig* OpenCopy(const char* id, const char* address, const QString& document) {
        AddPanelCopy(id, address,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", document)}});
        return OpenPage(address);
    }
    static CTableView* List(QWidget* page, const char* name) {
        return page->findChild<CTableView*>(QString::fromLatin1(name));
    }
    static QComboBox* Sources(QWidget* page) {
        return page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxFaultSource"));
    }
    static QPushButton* Apply(QWidget* page) {
        return page->findChild<QPushButton*>(QStringLiteral("m_pPushButtonApply"));
    }
    static std::vector<std::string> Rows(const CTableView* list) {
        std::vector<std::string> rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            rows.push_back(list->GetText(row, 0).toStdString());
        }
        return rows;
    }
    // Any state other than unchecked counts as ticked, so a partly checked row would show up too.
    static std::vector<std::string> Ticked(const CTableView* list) {
        std::vector<std::string> rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetCheckState(row, 0) != Qt::Unchecked) {
                rows.push_back(list->GetText(row, 0).toStdString());
            }
        }
        return rows;
    }
    // Sets the check state through the list and not by a mouse click, so the item's flags are not
    // consulted. A text that matches no row is reported, since otherwise a misspelt name would
    // leave a test with no edit and no hint why.
    static void Tick(CTableView* list, const char* text, bool on) {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetText(row, 0) == QLatin1String(text)) {
                list->SetCheckState(row, 0, on);
                return;
            }
        }
        ADD_FAILURE() << "no row " << text;
    }
    static std::vector<std::string> TabTitles(QWidget* page) {
        std::vector<std::string> titles;
        // Without the tab widget the result is an empty list, which fails the title comparison
        // instead of crashing.
        const auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("m_pTabWidgetLinkage"));
        for (int k = 0; tabs != nullptr && k < tabs->count(); ++k) {
            titles.push_back(tabs->tabText(k).toStdString());
        }
        return titles;
    }
    // Fetches the fault record with the read command on channel -1, as there is one record per
    // panel. A block of another size leaves the result zeroed.
    static Fault Held(const char* device = kDemoPanelId) {
        Fault record{};
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 2039, -1, &block));
        if (block.size() == sizeof(record)) {
            std::memcpy(&record, block.data(), sizeof(record));
        }
        return record;
    }
    static void Hold(const Fault& record, const char* device) {
        std::vector<uint8_t> block(sizeof(record));
        std::memcpy(block.data(), &record, sizeof(record));
        // A failed assertion here leaves only this helper. The calling test is marked as failed
        // but carries on.
        ASSERT_TRUE(simctl::WriteDeviceConfig(device, 2039, -1, block));
    }
    // Counts write calls only, by function name and command, so the page's reads do not disturb
    // the number.
    static size_t Writes() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find("command=2040") != std::string::npos;
        }
        return count;
    }
};

TEST_F(FaultPageTest, TheDemoPanelShowsItsFaultsAndASubsystemSoundTickReachesIt) {
    YKConfig::CFaultConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Eleven rows cover the bits 0 to 10, one for each known fault word.
    EXPECT_EQ(11u, Rows(List(page, "m_pTreeViewSound")).size());
    const std::vector<std::string> detected = {"AC power down", "Battery under voltage", "Line got disconnected",
                                               "Network fault"};
    EXPECT_EQ(detected, Ticked(List(page, "m_pTreeViewFaultDetec")));
    EXPECT_EQ((std::vector<std::string>{"AC power down"}), Ticked(List(page, "m_pTreeViewFaultLight")));
    QComboBox* sources = Sources(page);
    ASSERT_EQ(3, sources->count()) << "Global, and subsystems 1 and 2 of \"1,2,0xffffffff\"";
    EXPECT_EQ("Global", sources->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"AC power down", "Battery under voltage"}),
              Ticked(List(page, "m_pTreeViewIndLight")));
    EXPECT_EQ((std::vector<std::string>{"Indicator Light Linkage", "Sound Output Linkage", "Fault Light Linkage"}),
              TabTitles(page));

    // Index 0 is Global here, so index 1 is Subsystem1, whose masks are element 0 of the subsystem
    // arrays.
    sources->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"Network fault"}), Ticked(List(page, "m_pTreeViewIndLight")));
    EXPECT_TRUE(Ticked(List(page, "m_pTreeViewSound")).empty());
    Tick(List(page, "m_pTreeViewSound"), "Network fault", true);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, Writes());
    const Fault held = Held();
    // Network fault is bit 5, so one tick on an empty mask gives 32. The overall LED mask stays 3,
    // which is bits 0 and 1, the two rows ticked under Global.
    EXPECT_EQ(1u << 5, held.dwSubSystemFaultJointSound[0]) << "the mask at 144";
    EXPECT_EQ(3u, held.dwOverallFaultJointLED) << "the other masks as read";
    EXPECT_EQ(336u, held.dwSize);
    EXPECT_TRUE(TakeEvents().empty());
}

// The two linkage lists are shared by all sources, so the page has to keep a source's ticks when
// another is chosen. Apply must then send the edits of both, not just those of the source on show.
TEST_F(FaultPageTest, EditsOfTwoSourcesGoInOneWriteAndAnUnchangedApplySendsNothing) {
    YKConfig::CFaultConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Writes()) << "nothing changed";
    EXPECT_TRUE(TakeEvents().empty());

    Tick(List(page, "m_pTreeViewIndLight"), "HDD exception", true);
    Tick(List(page, "m_pTreeViewSound"), "AC power down", false);
    Sources(page)->setCurrentIndex(1);
    Tick(List(page, "m_pTreeViewIndLight"), "Network fault", false);
    Tick(List(page, "m_pTreeViewSound"), "Sensor fault", true);
    // Going back to Global proves that its edits were kept before any write took place.
    Sources(page)->setCurrentIndex(0);
    EXPECT_EQ((std::vector<std::string>{"AC power down", "Battery under voltage", "HDD exception"}),
              Ticked(List(page, "m_pTreeViewIndLight")))
        << "switching back shows the edits";
    Sources(page)->setCurrentIndex(1);
    Apply(page)->click();
    EXPECT_EQ(1u, Writes());
    const Fault held = Held();
    // HDD exception is bit 8, so 0x3 becomes 0x103. Clearing AC power down, bit 0, leaves 0x2 in
    // the sound mask. Subsystem 1 loses its only LED bit and gains sensor fault, bit 10, for
    // sound.
    EXPECT_EQ(0x103u, held.dwOverallFaultJointLED);
    EXPECT_EQ(0x2u, held.dwOverallFaultJointSound);
    EXPECT_EQ(0u, held.dwSubSystemFaultJointLED[0]);
    EXPECT_EQ(1u << 10, held.dwSubSystemFaultJointSound[0]);
}

TEST_F(FaultPageTest, AFailedReadIsShownOnceAndLeavesApplyOff) {
    // Armed before the page opens, because the first read happens during opening.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2039);
    YKConfig::CFaultConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get fault handling failed.")) << events[0];
    EXPECT_FALSE(Apply(page)->isEnabled());
    EXPECT_TRUE(Ticked(List(page, "m_pTreeViewFaultDetec")).empty());
    simctl::ClearCallLog();
    // The button is disabled and would ignore a click, so the slot is called directly. Without its
    // own guard it could overwrite the panel's masks with zeros.
    page->OnSlotApply();
    EXPECT_EQ(0u, Writes()) << "zero masks never go to the panel";

    // The next visit reads again; a failed write names the setting.
    Visit(0, 0);
    // The pointer from the first visit is used again below, so the page object outlives the switch
    // to another page and back.
    Visit(0, 4);
    EXPECT_TRUE(Apply(page)->isEnabled());
    Tick(List(page, "m_pTreeViewFaultLight"), "Sensor fault", true);
    // Clears the events of the second visit, so that exactly one message can be counted after the
    // failed write.
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2040);
    Apply(page)->click();
    const std::vector<std::string> failed = TakeEvents();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].find("Error: Save fault handling failed.")) << failed[0];
}

// The panel knows two faults but its record has other bits set as well. Those bits have no row to
// show them, and Apply has to return them as they were instead of building each mask from the
// ticks alone.
TEST_F(FaultPageTest, TwoFaultWordsGiveTwoRowsAndOnlyTheirBitsChange) {
    Fault marked = kelotest::Marked<Fault>();
    marked.dwSize = sizeof(marked);
    const QString faults = QStringLiteral(
        "<supportFaultType opt=\"ACOutage,sensorFault\"/><overallFaultJointLED>true</overallFaultJointLED>"
        "<overallFaultJointSound>true</overallFaultJointSound><faultJointFaultLight>true</faultJointFaultLight>");
    AddPanelCopy("panel-faults", "192.0.2.151",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", DocumentWith(faults))}});
    // Has to follow AddPanelCopy, which creates the device, and precede OpenPage, which reads the
    // record.
    Hold(marked, "panel-faults");
    YKConfig::CFaultConfig* page = OpenPage("192.0.2.151");
    ASSERT_NE(nullptr, page);
    for (const char* list :
         {"m_pTreeViewFaultDetec", "m_pTreeViewIndLight", "m_pTreeViewSound", "m_pTreeViewFaultLight"}) {
        EXPECT_EQ((std::vector<std::string>{"AC power down", "Sensor fault"}), Rows(List(page, list))) << list;
    }
    EXPECT_EQ((std::vector<std::string>{"Global"}),
              std::vector<std::string>{Sources(page)->currentText().toStdString()});
    EXPECT_EQ(1, Sources(page)->count());

    // checkFault absent: the detection rows show the panel's mask but take
    // no tick.
    CTableView* detection = List(page, "m_pTreeViewFaultDetec");
    for (int row = 0; row < detection->GetRowCount(); ++row) {
        EXPECT_EQ(0, detection->GetFlags(row, 0) & Qt::ItemIsUserCheckable) << row;
    }
    for (const char* list :
         {"m_pTreeViewFaultDetec", "m_pTreeViewIndLight", "m_pTreeViewSound", "m_pTreeViewFaultLight"}) {
        CTableView* view = List(page, list);
        for (int row = 0; row < view->GetRowCount(); ++row) {
            // Flips every row, so the change is known without knowing the marked bits. This also
            // flips the detection rows, which a user could not tick, to show that Apply leaves
            // that mask out whatever its list says.
            view->SetCheckState(row, 0, view->GetCheckState(row, 0) == Qt::Unchecked);
        }
    }
    Apply(page)->click();
    const Fault held = Held("panel-faults");
    // AC power down is bit 0 and sensor fault bit 10, together 0x401. The XOR below expects
    // exactly these two bits to differ in each editable mask.
    const uint32_t bits = (1u << 0) | (1u << 10);
    EXPECT_EQ(marked.dwCheckFault, held.dwCheckFault) << "detection sent as read";
    EXPECT_EQ(marked.dwOverallFaultJointLED ^ bits, held.dwOverallFaultJointLED);
    EXPECT_EQ(marked.dwOverallFaultJointSound ^ bits, held.dwOverallFaultJointSound);
    EXPECT_EQ(marked.dwFaultJointFaultLight ^ bits, held.dwFaultJointFaultLight);
    const std::set<size_t> changed = kelotest::ChangedBytes(marked, held);
    for (const size_t at : changed) {
        // Bytes 8 to 15 are the two overall masks and 272 to 275 the fault light mask. A change
        // anywhere else means that the page touched something it did not offer.
        EXPECT_TRUE((at >= 8 && at < 16) || (at >= 272 && at < 276)) << "byte " << at;
    }
}

TEST_F(FaultPageTest, SubsystemSoundAloneShowsItsTabAndStoresAtItsPlace) {
    const QString faults = QStringLiteral(
        "<supportFaultType opt=\"ACOutage,networkAbnormal\"/><checkFault>true</checkFault>"
        "<subsystemFaultJointSound>true</subsystemFaultJointSound>");
    YKConfig::CFaultConfig* page = OpenCopy("panel-sound", "192.0.2.152", DocumentWith(faults, "1,2,3,4"));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<std::string>{"Sound Output Linkage"}), TabTitles(page));
    QComboBox* sources = Sources(page);
    ASSERT_EQ(4, sources->count());
    // With no overall flag there is no Global entry, so index 0 is Subsystem1 and index 3 carries
    // the value 4. The page has to use an entry's value and not its index to find the masks.
    EXPECT_EQ("Subsystem1", sources->itemText(0).toStdString());
    EXPECT_EQ(4, sources->itemData(3).toInt());
    sources->setCurrentIndex(1);
    Tick(List(page, "m_pTreeViewSound"), "AC power down", true);
    Apply(page)->click();
    // Index 1 is Subsystem2, element 1 of the array, at 144 + 4 = 148. Only bit 0 is tested, the
    // one for AC power down.
    EXPECT_EQ(1u, Held("panel-sound").dwSubSystemFaultJointSound[1] & 1u) << "the mask at 148";
}

// Without a source there is no choice of linkage masks, and the page must not fall back to writing
// empty ones for Global. Detection and the fault light do not depend on a source and stay
// editable.
TEST_F(FaultPageTest, NoLinkageFlagHidesTheSourceAndKeepsTheGlobalMasks) {
    Fault marked = kelotest::Marked<Fault>();
    marked.dwSize = sizeof(marked);
    AddPanelCopy(
        "panel-nolink", "192.0.2.153",
        {{QStringLiteral("abilities"),
          PanelAbilitiesWith(17, "AlarmHostAbility",
                             DocumentWith(QStringLiteral("<supportFaultType opt=\"ACOutage,FPGAFault\"/>"
                                                         "<checkFault>true</checkFault>"
                                                         "<faultJointFaultLight>true</faultJointFaultLight>")))}});
    Hold(marked, "panel-nolink");
    YKConfig::CFaultConfig* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    // isHidden tells whether the widget itself was hidden, so the result does not depend on the
    // window being on screen.
    EXPECT_TRUE(Sources(page)->isHidden());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("m_pLabelFaultSource"))->isHidden());
    EXPECT_EQ((std::vector<std::string>{"Fault Light Linkage"}), TabTitles(page));
    // Sets the opposite of what the record holds in bit 9, so Apply has a real change to send
    // whatever the marked value is.
    Tick(List(page, "m_pTreeViewFaultDetec"), "FPGA fault", (marked.dwCheckFault & (1u << 9)) == 0);
    Apply(page)->click();
    const Fault held = Held("panel-nolink");
    EXPECT_EQ(marked.dwCheckFault ^ (1u << 9), held.dwCheckFault);
    EXPECT_EQ(marked.dwOverallFaultJointLED, held.dwOverallFaultJointLED) << "no list showed it";
    EXPECT_EQ(marked.dwOverallFaultJointSound, held.dwOverallFaultJointSound);
}

// Works at the upper edge of the arrays. Subsystem32 is element 31, with its light mask at 16 + 31
// * 4 = 140 and its sound mask at 144 + 31 * 4 = 268.
TEST_F(FaultPageTest, FortySubsystemsGiveThirtyTwoSourcesAndTheLastStaysInTheRecord) {
    QStringList forty;
    for (int s = 1; s <= 40; ++s) {
        forty << QString::number(s);
    }
    const QString faults = QStringLiteral(
        "<supportFaultType opt=\"sensorFault\"/><subsystemFaultJointLED>true</subsystemFaultJointLED>"
        "<subsystemFaultJointSound>true</subsystemFaultJointSound>");
    YKConfig::CFaultConfig* page = OpenCopy("panel-forty", "192.0.2.154", DocumentWith(faults, forty.join(',')));
    ASSERT_NE(nullptr, page);
    QComboBox* sources = Sources(page);
    ASSERT_EQ(32, sources->count());
    sources->setCurrentIndex(31);
    Tick(List(page, "m_pTreeViewIndLight"), "Sensor fault", true);
    Tick(List(page, "m_pTreeViewSound"), "Sensor fault", true);
    Apply(page)->click();
    const Fault held = Held("panel-forty");
    EXPECT_EQ(1u << 10, held.dwSubSystemFaultJointLED[31]);
    EXPECT_EQ(1u << 10, held.dwSubSystemFaultJointSound[31]);
    // The fault light mask at 272 follows directly after the last sound mask, so a sound mask
    // stored one element too far would land on it.
    EXPECT_EQ(1u, held.dwFaultJointFaultLight) << "as the panel holds it";
}

}  // namespace
}  // namespace faultpage
