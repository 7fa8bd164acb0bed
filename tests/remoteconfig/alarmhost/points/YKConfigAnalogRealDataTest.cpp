/*
 * Checks the analog reading page at two levels: the rule functions are called directly with word
 * lists and a hand-filled record, and the page is driven through its widgets against the
 * simulator. The page tests share a fixture that opens the page, finds widgets by object name and
 * turns the simulator's call log into a list of reads. That log grows until it is cleared, so it
 * is emptied just before the page is visited and read counts start from there.
 */
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "points/AnalogRealData.h"
#include "points/AnalogRealDataRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// One analog sensor's live reading: the entries the panel's words give, the
// reading's bytes, and a fresh read at every choice and Refresh.
namespace {

using YKConfig::AnalogRealDataRules;
using ykremwindow::AlarmHostWindowFixture;
using Entries = std::vector<std::pair<std::string, int>>;

// Flattening to standard pairs lets one EXPECT_EQ compare text, value and order together.
Entries EntriesOf(const std::vector<YKConfig::SAnalogOption>& options) {
    Entries entries;
    for (const YKConfig::SAnalogOption& option : options) {
        entries.emplace_back(option.text.toStdString(), option.value);
    }
    return entries;
}

TEST(AnalogRealDataRulesTest, TheWordsGiveEntriesInTheirOrderAndUnknownOnesNothing) {
    // Values belong to the words and not to list positions: "others" comes third here yet gives
    // 255.
    EXPECT_EQ((Entries{{"Temperature", 1}, {"Humidity", 2}, {"Custom", 255}}),
              EntriesOf(AnalogRealDataRules::SensorTypes({"temperature", "humidity", "others"})));
    // A word of another kind leaves no gap or placeholder, so three words give two entries.
    EXPECT_EQ((Entries{{"Null", 0}, {"Residual Chlorine", 15}}),
              EntriesOf(AnalogRealDataRules::SensorTypes({"none", "alarmLimitValue1", "residualChlorine"})));
    EXPECT_EQ((Entries{{"Normal", 0}, {"Upper 4", 1}, {"Lower 4", 8}, {"Fault", 255}}),
              EntriesOf(AnalogRealDataRules::AlarmTypes({"normal", "upper4", "lower4", "alarmLimitValue1", "fault"})));
    // The mode values read as four bits with H as 1 and the leftmost letter highest: HHHL is 1110,
    // or 14, and HLLL is 1000, or 8. A word of three letters, or with a letter other than H and L,
    // gives no entry.
    EXPECT_EQ((Entries{{"HHHH", 15}, {"HHHL", 14}, {"HHLL", 12}, {"HLLL", 8}, {"LLLL", 0}}),
              EntriesOf(AnalogRealDataRules::AlarmModes({"HHHH", "HHHL", "HHLL", "HLLL", "LLLL", "HHH", "HxHL"})));
}

TEST(AnalogRealDataRulesTest, TheReadingIsTakenFromItsBytes) {
    NET_DVR_SENSOR_ALARM record{};
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    // Above the signed 32-bit maximum of 2147483647, so a signed conversion would show -294967296.
    const uint32_t absTime = 4000000000u;
    std::memcpy(bytes + 4, &absTime, 4);
    // The name fills bytes 8 to 39 with no terminating zero. With the non-zero byte after it, code
    // that waited for a terminator would return more than 32 characters.
    std::memset(bytes + 8, 'a', 32);
    bytes[40] = 'z';  // past the name's field
    bytes[41] = 255;
    bytes[42] = 9;
    bytes[43] = 14;
    // Tells rounding from truncation: two decimals give 23.46, where cutting off would give 23.45.
    const float value = 23.456F;
    std::memcpy(bytes + 44, &value, 4);
    const YKConfig::SAnalogReading reading = AnalogRealDataRules::Reading(record);
    EXPECT_EQ("4000000000", reading.absTime.toStdString());
    EXPECT_EQ(std::string(32, 'a'), reading.name.toStdString());
    EXPECT_EQ(255, reading.sensorType);
    EXPECT_EQ(9, reading.alarmType);
    EXPECT_EQ(14, reading.alarmMode);
    EXPECT_EQ("23.46", reading.value.toStdString());

    // The zero at byte 12 ends the name after bytes 8 to 11. What follows, a non-ASCII byte and
    // more letters, must not reach the text.
    bytes[8 + 4] = 0;
    bytes[8 + 5] = 0xE9;
    EXPECT_EQ("aaaa", AnalogRealDataRules::Reading(record).name.toStdString()) << "up to the first zero";
}

class AnalogRealDataPageTest : public AlarmHostWindowFixture {
protected:
    // Returns null when the panel does not open or the current page has another type, so callers
    // assert on the result first. Clearing the log between opening and visiting keeps the panel's
    // own start-up calls out of Reads().
    YKConfig::AnalogRealData* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        simctl::ClearCallLog();
        Visit(4, 4);
        return dynamic_cast<YKConfig::AnalogRealData*>(CurrentPage());
    }
    template <class W>
    static W* Field(QWidget* page, const char* name) {
        // The search matches both object name and widget type. EXPECT records a missing widget by
        // name but does not stop the test, so null can be returned.
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // The sensors read since the log was cleared, in order.
    static std::vector<std::string> Reads() {
        std::vector<std::string> reads;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The same function can carry other commands, so the command number picks out the
            // sensor reads.
            if (call.function == "NET_DVR_GetDVRConfig" && call.detail.find("command=2063") != std::string::npos) {
                reads.push_back(call.detail.substr(call.detail.find("channel=")));
            }
        }
        return reads;
    }
};

TEST_F(AnalogRealDataPageTest, TheFirstSensorIsShownWithEveryRowAndReadAgainOnRefresh) {
    YKConfig::AnalogRealData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1u, Reads().size());
    // Position 0 means the entry starts with this text, and the trailing space keeps channel 1
    // from matching 10 to 16.
    EXPECT_EQ(0u, Reads()[0].find("channel=1 ")) << Reads()[0];
    EXPECT_EQ("Boiler Room", Field<QLineEdit>(page, "editSensorName")->text().toStdString());
    EXPECT_EQ("Temperature", Field<QComboBox>(page, "combSensorType")->currentText().toStdString());
    EXPECT_EQ("Normal", Field<QComboBox>(page, "combAlarmType")->currentText().toStdString());
    EXPECT_EQ("HHHL", Field<QComboBox>(page, "combAlarmMode")->currentText().toStdString());
    EXPECT_EQ("23.46", Field<QLineEdit>(page, "editAnalogData")->text().toStdString());
    EXPECT_TRUE(Field<QLineEdit>(page, "editAbsTime")->isVisibleTo(page));

    auto* refresh = Field<QPushButton>(page, "btnGetData");
    refresh->click();
    refresh->click();
    // One read from opening the page plus two clicks.
    EXPECT_EQ(3u, Reads().size()) << "every Refresh asks the panel";

    QComboBox* sensors = Field<QComboBox>(page, "combSensor");
    ASSERT_GE(sensors->count(), 2);
    // List indexes start at 0 and channels at 1, so index 1 must read channel 2.
    sensors->setCurrentIndex(1);
    EXPECT_EQ(0u, Reads().back().find("channel=2 ")) << Reads().back();
    EXPECT_EQ("Upper 1", Field<QComboBox>(page, "combAlarmType")->currentText().toStdString());
    EXPECT_EQ("71.50", Field<QLineEdit>(page, "editAnalogData")->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AnalogRealDataPageTest, AFailedReadShowsTheErrorAndKeepsTheFields) {
    YKConfig::AnalogRealData* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Drops events from opening, so the single one counted below comes from the failed refresh.
    TakeEvents();
    // Armed only after the page has loaded, so the first read succeeds and leaves values to keep.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2063);
    Field<QPushButton>(page, "btnGetData")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ("Boiler Room", Field<QLineEdit>(page, "editSensorName")->text().toStdString());
    EXPECT_EQ("23.46", Field<QLineEdit>(page, "editAnalogData")->text().toStdString());
}

// Local and extended sensors are numbered on from each other, and each
// entry reads its own channel; a panel that keeps no time with its reading
// has no time row.
TEST_F(AnalogRealDataPageTest, ExtendedSensorsFollowTheLocalOnesAndATimelessPanelHasNoTimeRow) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Without this check, a changed resource would make the replace do nothing and the test would
    // run with the time still announced.
    ASSERT_TRUE(text.contains(QStringLiteral("<absTime>true</absTime>")));
    text.replace(QStringLiteral("<absTime>true</absTime>"), QString());
    AddPanelCopy("panel-16sensors", "192.0.2.144",
                 {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                       panel[QStringLiteral("sensors")] = 8;
                       panel[QStringLiteral("extendedSensors")] = 8;
                   })},
                  {QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.144"));
    simctl::ClearCallLog();
    Visit(4, 4);
    auto* page = dynamic_cast<YKConfig::AnalogRealData*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    QComboBox* sensors = Field<QComboBox>(page, "combSensor");
    std::vector<std::string> entries;
    for (int i = 0; i < sensors->count(); ++i) {
        entries.push_back(sensors->itemText(i).toStdString());
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 16; ++i) {
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(expected, entries);
    // With eight local sensors, entry 10 is the second extended one. Its channel must be 10 and
    // not restart at 2.
    sensors->setCurrentIndex(sensors->findText(QStringLiteral("10")));
    ASSERT_FALSE(Reads().empty());
    EXPECT_EQ(0u, Reads().back().find("channel=10 ")) << Reads().back();
    EXPECT_FALSE(Field<QLineEdit>(page, "editAbsTime")->isVisibleTo(page));
    EXPECT_FALSE(Field<QLabel>(page, "labelAbsTime")->isVisibleTo(page));
    // Shows that only the time row is hidden, not the whole form.
    EXPECT_TRUE(Field<QLineEdit>(page, "editSensorName")->isVisibleTo(page));
}

}  // namespace
