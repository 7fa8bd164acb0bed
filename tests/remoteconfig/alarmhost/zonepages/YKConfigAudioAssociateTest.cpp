/*
 * Tests the audio choices at two levels: the rule functions on bare records without a window, and
 * the page itself in a window over a simulated panel. A page test first plants bytes or failures
 * in the simulator, because the page takes them in when it is opened, then changes combo boxes,
 * applies, and reads the block back from the simulator instead of from the page. The byte offsets
 * used throughout follow from one layout: enter doors from byte 4, exit doors from 12 and zones
 * from 20, one byte per entry.
 */
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_AudioAssociate.h"
#include "zonepages/AudioAssociationRules.h"
#include "zonepages/CAudioAssociate.h"

// The prompt audio of the panel's doors and zones: the choices the panel's
// files give, the rows of the entries whose names were read, and the bytes
// Apply writes for them.
namespace audioassociatetest {

using YKConfig::AudioAssociationRules;
using ykremwindow::AlarmHostWindowFixture;

// A resource that cannot be opened gives an empty text, in which a later replace finds nothing to
// change.
QString DemoAlarmHostText() {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Without the capability the minimum is 0 but the maximum stays as given, so a test can show that
// the flag alone rules the audio out.
KELO_CORE_NS::MinMaxAttributeElement RangeOf(bool capable, unsigned int max) {
    KELO_CORE_NS::MinMaxAttributeElement range;
    range.m_bCapable = capable;
    range.m_nMin = capable ? 1 : 0;
    range.m_nMax = max;
    return range;
}

TEST(AudioAssociationRulesTest, TheChoicesAreNoAudioAndOneEntryPerFile) {
    // Eight files give nine choices, since value 0 stands first for no audio; index and value
    // therefore agree, as with Audio4 at index 4.
    const auto eight = AudioAssociationRules::Choices(RangeOf(true, 8));
    ASSERT_EQ(9u, eight.size());
    EXPECT_EQ("Disable Audio", eight[0].text.toStdString());
    EXPECT_EQ(0, eight[0].value);
    EXPECT_EQ("Audio4", eight[4].text.toStdString());
    EXPECT_EQ(4, eight[4].value);
    // Either sign is enough to rule audio out: the capability missing although 8 files are named,
    // or the capability present with a maximum of 0.
    for (const auto& none : {RangeOf(false, 8), RangeOf(true, 0)}) {
        EXPECT_FALSE(AudioAssociationRules::Enabled(none));
        EXPECT_EQ(1u, AudioAssociationRules::Choices(none).size()) << "\"Disable Audio\" only";
    }
    EXPECT_EQ(0, AudioAssociationRules::GatewayRows(RangeOf(false, 4)));
    // The announced count is cut to what the record can hold: 12 gateways become 8 rows and 600
    // zones become 512.
    EXPECT_EQ(8, AudioAssociationRules::GatewayRows(RangeOf(true, 12))) << "the record has 8 gateways";
    EXPECT_EQ(512, AudioAssociationRules::ZoneRows(RangeOf(true, 600))) << "and 512 zones";
}

TEST(AudioAssociationRulesTest, EachRowWritesItsOwnEntrysBytesAndAnUnchosenBoxNone) {
    const auto before = kelotest::Marked<KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG>();
    KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG record = before;
    // Each gateway row is index, enter, exit, and each zone row is index, audio. Indexes count
    // from 0, so gateway 8 and zone 512 lie just past the arrays and must write nothing, and -1
    // leaves its byte alone.
    AudioAssociationRules::Store({{1, 3, 4}, {2, -1, 5}, {8, 1, 1}}, {{1, 4}, {7, -1}, {512, 2}}, record);
    // Enter door 1 is 4 + 1 = 5, exit doors 1 and 2 are 12 + 1 = 13 and 12 + 2 = 14, and zone 1 is
    // 20 + 1 = 21. Comparing the whole record also catches a stray write elsewhere.
    EXPECT_EQ((std::set<size_t>{5, 13, 14, 21}), kelotest::ChangedBytes(before, record));
    EXPECT_EQ(3, record.byEnterDoor[1]);
    EXPECT_EQ(4, record.byExitDoor[1]);
    EXPECT_EQ(5, record.byExitDoor[2]);
    EXPECT_EQ(4, record.byZone[1]);
    EXPECT_EQ(before.byZone[7], AudioAssociationRules::ZoneAudio(record, 7));
    EXPECT_EQ(0, AudioAssociationRules::ZoneAudio(record, 512)) << "past the record";
}

class AudioAssociatePageTest : public AlarmHostWindowFixture {
protected:
    // Null means the panel did not open or the page reached is of another type, so each test
    // asserts on the result before using it.
    YKConfig::CAudioAssociate* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(5, 3);
        return dynamic_cast<YKConfig::CAudioAssociate*>(CurrentPage());
    }
    // A fresh world and window for each case of a table.
    void Restart() {
        // The test framework has already run SetUp once and runs TearDown once more at the end, so
        // tearing down first keeps the calls paired.
        TearDown();
        SetUp();
    }
    // Column 1 of a row holds its combo box; rows count from 0, so row 0 is the first entry shown
    // and not necessarily gateway 1.
    static QComboBox* Box(YKConfig::CTableView* table, int row) {
        return qobject_cast<QComboBox*>(table->GetItemWidget(row, 1));
    }
    static std::vector<uint8_t> Held(const char* id = kDemoPanelId) {
        std::vector<uint8_t> block;
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. After a failed read, callers' at() throws on a block too short instead
        // of reading past it.
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, 2021, 0, &block));
        return block;
    }
    static void Apply(YKConfig::CAudioAssociate* page) {
        if (QPushButton* apply = page->SaveButton()) {
            apply->click();
        }
    }
};

TEST_F(AudioAssociatePageTest, TheDoorsAndZonesShowTheirAudioAndApplyWritesTheChoice) {
    YKConfig::CAudioAssociate* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAudioAssociate& form = *page->Form();
    EXPECT_TRUE(page->isEnabled());
    ASSERT_EQ(2, form.m_pTreeViewEnter->GetRowCount());
    EXPECT_EQ("Audio1", Box(form.m_pTreeViewEnter, 0)->currentText().toStdString());
    EXPECT_EQ("Audio2", Box(form.m_pTreeViewOut, 0)->currentText().toStdString());
    ASSERT_GE(form.m_pTreeViewAlarm->GetRowCount(), 2);
    EXPECT_EQ("Audio3", Box(form.m_pTreeViewAlarm, 0)->currentText().toStdString());
    EXPECT_EQ(9, Box(form.m_pTreeViewAlarm, 1)->count());

    QComboBox* zone2 = Box(form.m_pTreeViewAlarm, 1);
    // The entry is looked up by its audio number, so the test does not depend on where the list
    // puts it.
    zone2->setCurrentIndex(zone2->findData(4));
    Apply(page);
    EXPECT_TRUE(TakeEvents().empty());
    // Byte 20 is zone 1, so 21 is zone 2, the row that was changed.
    EXPECT_EQ(4, Held().at(21));
    EXPECT_EQ(1, Held().at(4)) << "the other rows keep theirs";
}

TEST_F(AudioAssociatePageTest, AByteNoEntryCarriesShowsNothingAndIsKept) {
    std::vector<uint8_t> block = Held();
    // Zone 3 gets audio 9, one more than the eight files the demo panel announces, so no entry can
    // match it.
    block.at(20 + 2) = 9;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2021, 0, block));
    YKConfig::CAudioAssociate* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, Box(page->Form()->m_pTreeViewAlarm, 2)->currentIndex());
    QComboBox* zone1 = Box(page->Form()->m_pTreeViewAlarm, 0);
    // Another zone is changed so that Apply has something to write; otherwise the kept 9 would
    // prove little.
    zone1->setCurrentIndex(zone1->findData(5));
    Apply(page);
    EXPECT_EQ(9, Held().at(22));
    EXPECT_EQ(5, Held().at(20));
}

TEST_F(AudioAssociatePageTest, AGatewayWhoseNameFailsHasNoRowAndTheNextKeepsItsBytes) {
    // The channel is the gateway number: only the name of gateway 1 is refused, which leaves one
    // of the demo panel's two rows.
    simctl::FailCommand(kDemoPanelId, 1196, 1, 3);
    YKConfig::CAudioAssociate* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAudioAssociate& form = *page->Form();
    ASSERT_EQ(1, form.m_pTreeViewEnter->GetRowCount());
    // Row 0 now stands for gateway 2. Its bytes must come from the gateway's own number, giving 4
    // + 1 = 5 and 12 + 1 = 13; taken from the row they would be 4 and 12.
    Box(form.m_pTreeViewEnter, 0)->setCurrentIndex(Box(form.m_pTreeViewEnter, 0)->findData(6));
    Box(form.m_pTreeViewOut, 0)->setCurrentIndex(Box(form.m_pTreeViewOut, 0)->findData(7));
    Apply(page);
    const std::vector<uint8_t> held = Held();
    EXPECT_EQ(6, held.at(5)) << "gateway 2's enter byte";
    EXPECT_EQ(7, held.at(13)) << "gateway 2's exit byte";
    EXPECT_EQ(1, held.at(4)) << "gateway 1 untouched";
}

// Whatever the panel refuses on a visit is told in one box: the record's
// own failure naming it, then each kind of name it could not
// read once, however many rows it left out.
TEST_F(AudioAssociatePageTest, TheReadsThePanelRefusesAreToldInOneBoxNamingThem) {
    struct SFailure {
        int command;
        int channel;
    };
    const struct {
        const char* what;
        std::vector<SFailure> failures;
        std::vector<const char*> told;
        std::vector<const char*> untold;
        // Only a refused record disables the page; with names alone refused, the rows that were
        // read can still be edited.
        bool enabled;
    } cases[] = {
        {"the record", {{2021, 0}}, {"Get Audio Association failed."}, {"Gate way", "Alarm input"}, false},
        {"both gateway names", {{1196, 1}, {1196, 2}}, {"Get Gate way failed."}, {"Alarm input"}, true},
        {"a zone name", {{1183, 0}}, {"Get Alarm input failed."}, {"Gate way"}, true},
        {"the record and a gateway name", {{2021, 0}, {1196, 1}}, {"Get Gate way failed."}, {"Alarm input"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The failures are set after the restart, since they have to be known to the new world and
        // not the one just torn down.
        Restart();
        for (const SFailure& failure : c.failures) {
            simctl::FailCommand(kDemoPanelId, failure.command, failure.channel, 3);
        }
        YKConfig::CAudioAssociate* page = OpenPage();
        ASSERT_NE(nullptr, page);
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << "one box for the visit";
        // Position 0 means the box begins with the error mark, not merely that it contains it.
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
        for (const char* text : c.told) {
            EXPECT_NE(std::string::npos, events[0].find(text)) << events[0];
        }
        for (const char* text : c.untold) {
            EXPECT_EQ(std::string::npos, events[0].find(text)) << events[0];
        }
        EXPECT_EQ(c.enabled, page->isEnabled());
    }
}

TEST_F(AudioAssociatePageTest, APanelWithoutAudioFilesOrGatewaysShowsWhatItHas) {
    AddPanelCopy(
        "panel-mute", "192.0.2.41",
        {{QStringLiteral("abilities"), PanelAbilities([](QJsonObject& ability) {
              if (IsAbility(ability, 17, "AlarmHostAbility")) {
                  // The ability's fixture entry gives way to an edited text, here the demo panel's
                  // own with the element announcing the audio files taken out.
                  ability.remove(QStringLiteral("fixture"));
                  QString text = DemoAlarmHostText();
                  text.replace(QStringLiteral("<voiceNo min=\"1\" max=\"8\"/>"), QString());
                  ability[QStringLiteral("text")] = text;
              }
          })},
         {QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) { panel[QStringLiteral("gateways")] = 0; })}});
    YKConfig::CAudioAssociate* page = OpenPage("192.0.2.41");
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAudioAssociate& form = *page->Form();
    EXPECT_FALSE(page->isEnabled());
    // isHidden tells whether the table itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(form.m_pTreeViewEnter->isHidden());
    EXPECT_TRUE(form.m_pTreeViewOut->isHidden());
    ASSERT_GE(form.m_pTreeViewAlarm->GetRowCount(), 1);
    EXPECT_EQ(1, Box(form.m_pTreeViewAlarm, 0)->count()) << "\"Disable Audio\" only";
    EXPECT_EQ(-1, Box(form.m_pTreeViewAlarm, 0)->currentIndex()) << "zone 1's audio 3 has no entry";
    // Save is called directly so that the writing is tried even though the page is disabled.
    page->Save();
    const std::vector<uint8_t> held = Held("panel-mute");
    EXPECT_EQ(1, held.at(4)) << "no gateway byte is written";
    EXPECT_EQ(2, held.at(12));
    EXPECT_EQ(3, held.at(20)) << "nor a zone's without a choice";
}

}  // namespace audioassociatetest
