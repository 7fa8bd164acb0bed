/*
 * Exercises the upload mode at two levels: first the record rules on plain structures, then the
 * page itself, driven against a simulated panel. A page test opens the window, goes to the page
 * and clicks Apply, then judges the outcome by the simulator's call log, the block the panel holds
 * or the messages collected. Command 2061 reads the setting and 2062 writes it. The call log
 * gathers across a test, so a test that counts calls empties it just before the steps it measures.
 */
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "points/DataUploadRules.h"
#include "points/DataUploadWidget.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The alarm panel's data upload mode: the entries its capability offers, the
// mode byte, and a record sent whole on every Apply.
namespace {

using YKConfig::DataUploadRules;
using ykremwindow::AlarmHostWindowFixture;
using Entries = std::vector<std::pair<std::string, int>>;

// Flattens the options into plain pairs, which compare with == and which gtest can print when a
// case fails.
Entries EntriesOf(const std::vector<YKConfig::SDataUploadOption>& options) {
    Entries entries;
    for (const YKConfig::SDataUploadOption& option : options) {
        entries.emplace_back(option.text.toStdString(), option.value);
    }
    return entries;
}

// The value belongs to the word and not to its position: By Point stays 2 when it comes first.
// Unknown and empty words are dropped without leaving a gap.
TEST(DataUploadRulesTest, TheCapabilityWordsGiveTheEntriesInTheirOrder) {
    const struct {
        std::vector<std::string> tokens;
        Entries entries;
    } cases[] = {
        {{"uploadByChannel", "uploadByPoint"}, {{"By Channel", 1}, {"By Point", 2}}},
        {{"uploadByPoint", "uploadByChannel"}, {{"By Point", 2}, {"By Channel", 1}}},
        {{"uploadByPoint"}, {{"By Point", 2}}},
        {{"uploadByZone", "uploadByChannel", ""}, {{"By Channel", 1}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entries, EntriesOf(DataUploadRules::Options(c.tokens))) << c.tokens.size();
    }
}

TEST(DataUploadRulesTest, TheModeIsByteFourAndApplySendsNothingElse) {
    auto read = kelotest::Marked<NET_DVR_ALARMHOST_ALARM_MODE_CFG>();
    // The mode is written by offset and not through a field name, so the test pins the byte layout
    // the panel sees.
    reinterpret_cast<uint8_t*>(&read)[4] = 2;
    EXPECT_EQ(2, DataUploadRules::Mode(read));

    for (const int mode : {0, 1, 2}) {
        const NET_DVR_ALARMHOST_ALARM_MODE_CFG sent = DataUploadRules::Record(mode);
        // The first four bytes are the 32-bit size 36 with its low byte first, then comes the
        // mode; the initializer zeroes the 31 bytes after it.
        uint8_t expected[36] = {36, 0, 0, 0, static_cast<uint8_t>(mode)};
        EXPECT_EQ(0, std::memcmp(expected, &sent, sizeof(expected))) << "mode " << mode << ": reserved bytes zero";
    }
}

// Reserved bytes tell the two outcomes apart. With mode 1 read and mode 1 chosen, a freshly built
// record would carry the same mode but lose the marks, so the comparison covers the whole record.
TEST(DataUploadRulesTest, ApplyKeepsTheRecordReadUnlessAnotherModeIsChosen) {
    auto read = kelotest::Marked<NET_DVR_ALARMHOST_ALARM_MODE_CFG>();
    reinterpret_cast<uint8_t*>(&read)[4] = 1;
    const struct {
        bool chosen;
        int mode;
        bool kept;
    } cases[] = {
        {false, 0, true},  // nothing chosen: the panel's mode is none the page offers
        {true, 1, true},   // the panel's own mode
        {true, 2, false},
    };
    for (const auto& c : cases) {
        const NET_DVR_ALARMHOST_ALARM_MODE_CFG sent = DataUploadRules::Record(read, c.chosen, c.mode);
        const NET_DVR_ALARMHOST_ALARM_MODE_CFG expected = c.kept ? read : DataUploadRules::Record(c.mode);
        EXPECT_EQ(0, std::memcmp(&expected, &sent, sizeof(sent))) << "chosen " << c.chosen << ", mode " << c.mode;
    }
}

class DataUploadPageTest : public AlarmHostWindowFixture {
protected:
    static constexpr const char* kNoModePanel = "192.0.2.150";

    // Returns null when the window does not open or when the page shown is of another type, so
    // callers assert on the result before they use it. The visit must come first, because
    // CurrentPage answers for the page on show.
    YKConfig::DataUploadWidget* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(6, 4);
        return dynamic_cast<YKConfig::DataUploadWidget*>(CurrentPage());
    }
    QComboBox* Modes(QWidget* page) const { return page->findChild<QComboBox*>(QStringLiteral("comboUploadMode")); }
    QPushButton* Apply(QWidget* page) const { return page->findChild<QPushButton*>(QStringLiteral("btnApply")); }

    // One SDK function serves many commands, so a call counts only if the function name matches
    // and its logged detail also holds the command number.
    static size_t Calls(const char* function, int command) {
        size_t count = 0;
        const std::string wanted = "command=" + std::to_string(command);
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The simulator keeps the block under the read command 2061, although the page sends it with
    // 2062. EXPECT is used because ASSERT cannot return from a function with a result.
    static int HeldMode() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2061, -1, &block));
        // A block too short to hold the mode gives -1, which no byte can equal, so the caller's
        // comparison fails without reading past the end.
        return block.size() > 4 ? block[4] : -1;
    }
};

TEST_F(DataUploadPageTest, TheOperatorSetsByPointAndThePanelHoldsIt) {
    YKConfig::DataUploadWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* modes = Modes(page);
    ASSERT_EQ(2, modes->count());
    EXPECT_EQ("By Channel", modes->currentText().toStdString());
    EXPECT_TRUE(Apply(page)->isEnabled());

    simctl::ClearCallLog();
    // Leaving and returning twice makes three shows with the opening one. A click handler
    // connected again on each show would send the record three times for one click.
    Visit(0, 0);
    Visit(6, 4);
    Visit(0, 0);
    Visit(6, 4);
    // The entry is looked up by its value, so the test does not depend on the order of the list.
    modes->setCurrentIndex(modes->findData(2));
    Apply(page)->click();
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2062)) << "three shows, one Apply";
    EXPECT_EQ(2, HeldMode());

    // Unchanged, it is sent again all the same.
    Apply(page)->click();
    EXPECT_EQ(2u, Calls("NET_DVR_SetDVRConfig", 2062));
    EXPECT_TRUE(TakeEvents().empty());
}

// A mode the page does not offer is the panel's own: an untouched Apply
// keeps it and its bytes; a mode the operator chose goes out alone.
TEST_F(DataUploadPageTest, AModeTheCapabilityLacksShowsNoChoiceAndStaysUntilAnotherIsChosen) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2061, -1, &block));
    // Mode 5 is neither of the two offered values. The bytes behind it get a nonzero pattern, so a
    // record rebuilt from zero would show. This is written before the page opens, so that the page
    // meets it.
    block[4] = 5;
    std::memset(block.data() + 5, 0xA5, block.size() - 5);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoPanelId, 2061, -1, block));
    // A copy is needed because the later reads overwrite block.
    const std::vector<uint8_t> held = block;
    YKConfig::DataUploadWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, Modes(page)->currentIndex());
    Apply(page)->click();
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2061, -1, &block));
    EXPECT_EQ(held, block) << "mode 5 and the reserved bytes as the panel holds them";

    Modes(page)->setCurrentIndex(Modes(page)->findData(2));
    Apply(page)->click();
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2061, -1, &block));
    // The comparison starts at byte 4, past the size word, so 36 - 4 = 32 bytes remain and
    // expected[0] stands for the mode byte.
    std::vector<uint8_t> expected(36 - 4, 0);
    expected[0] = 2;
    EXPECT_EQ(expected, std::vector<uint8_t>(block.begin() + 4, block.end())) << "mode 2, the reserved bytes zero";
}

TEST_F(DataUploadPageTest, AFailedWriteNamesTheSetting) {
    YKConfig::DataUploadWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Drops whatever opening the page may have reported, so the single event counted below belongs
    // to the click.
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2062);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Position 0 means the event starts with this text; the length check after it then proves that
    // something follows.
    EXPECT_EQ(0u, events[0].find("Error: Save Data Upload Mode failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::strlen("Error: Save Data Upload Mode failed.")) << "and the SDK text";
}

TEST_F(DataUploadPageTest, APanelOfferingNoModeIsNeverAsked) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const int from = text.indexOf(QStringLiteral("<dataUploadMode"));
    ASSERT_GE(from, 0);
    // Cuts from the opening of the tag through its closing mark. With the tag at 100 and the mark
    // at 150 the length is 150 + 2 - 100 = 52, so characters 100 to 151 go.
    text.remove(from, text.indexOf(QStringLiteral("/>"), from) + 2 - from);
    AddPanelCopy("panel-nomode", kNoModePanel,
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, kNoModePanel));
    // Cleared after the window has opened, so only calls made by visiting the page are counted.
    simctl::ClearCallLog();
    Visit(6, 4);
    // Two outcomes pass: the page is there but disabled, or the visit leads to no such page at
    // all. In both the read command must stay unsent.
    if (auto* page = dynamic_cast<YKConfig::DataUploadWidget*>(CurrentPage())) {
        EXPECT_FALSE(page->isEnabled());
    }
    EXPECT_EQ(0u, Calls("NET_DVR_GetDVRConfig", 2061));
}

}  // namespace
