/*
 * Pins how a measuring point travels between the device record, the capability text and the page's
 * fields. The capability is parsed into limits, a form stands for what the page shows, and Store
 * checks the form against the limits before it changes the record passed to it. View goes the
 * other way and turns a record into texts. Most byte checks start from a marked record and compare
 * it with a copy taken before the call, so a write in the wrong place shows. The tests share only
 * constant text and helpers that build fresh values, so they can run in any order.
 */
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AlarmHostAbility.h"
#include "MarkedRecord.h"
#include "points/PointConfigRules.h"

// A measuring point without widgets: the 80-byte conditions, the lists and
// ranges the capability gives, the point as Get shows it and the bytes Set
// writes over the point read from the panel.
namespace pointconfigrules {
namespace {

using YKConfig::PointConfigRules;
using YKConfig::SPointForm;
using YKConfig::SPointLimits;
using YKConfig::SPointRange;
using YKConfig::SPointRefusal;
using Entries = std::vector<std::pair<std::string, int>>;

// Turns the options into pairs that compare directly, so a case checks text, value and order at
// once.
Entries EntriesOf(const std::vector<YKConfig::SPointOption>& options) {
    Entries entries;
    for (const YKConfig::SPointOption& option : options) {
        entries.emplace_back(option.text.toStdString(), option.value);
    }
    return entries;
}

// Copies four bytes out instead of casting the pointer, so an offset need not be aligned for a
// 32-bit read. The result is in the byte order of the machine.
uint32_t WordAt(const void* record, size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, static_cast<const uint8_t*>(record) + offset, 4);
    return word;
}

// The end is not included: Span(4, 8) holds bytes 4, 5, 6 and 7, the four bytes of one 32-bit
// field.
std::set<size_t> Span(size_t first, size_t end) {
    std::set<size_t> bytes;
    for (size_t i = first; i < end; ++i) {
        bytes.insert(i);
    }
    return bytes;
}

// The demo panel's point capability.
const char kDemoPoints[] =
    "<AlarmPointConfig><enable>true</enable><pointNo min=\"1\" max=\"64\"/><pointDescribe>true</pointDescribe>"
    "<PointParam><enable>true</enable><SensorPoint>"
    "<measureHigh min=\"-50\" max=\"150.5\"/><measureLow min=\"-50\" max=\"150.5\"/>"
    "<alarmMode opt=\"HHHH,HHHL,HHLL,HLLL,LLLL\"/>"
    "<alarmLimitValue1 min=\"-10\" max=\"100\"/><alarmLimitValue2 min=\"-10\" max=\"100\"/>"
    "<alarmLimitValue3 min=\"-10\" max=\"100\"/><alarmLimitValue4 min=\"-10\" max=\"100\"/>"
    "<osd>true</osd><sensitive min=\"0\" max=\"1\"/></SensorPoint></PointParam></AlarmPointConfig>";

// Parses the text anew on each call, so no test can disturb the limits of another.
SPointLimits DemoLimits() { return PointConfigRules::Limits(YKConfig::AlarmPointConfig(kDemoPoints)); }

// Every measurement edit shown with these texts, a sensor variable, the
// mode box and the OSD table shown.
SPointForm SensorForm(const std::vector<const char*>& texts) {
    // The texts go in the order of the edit indexes: number, lower, upper, limits 1 to 4,
    // sensitivity. A null text hides its edit, and edits beyond the list keep their defaults. The
    // description is not set here, so a test that needs one adds it.
    SPointForm form;
    for (size_t i = 0; i < texts.size() && i < form.edits.size(); ++i) {
        form.edits[i] = {texts[i] != nullptr, texts[i] != nullptr ? QString::fromUtf8(texts[i]) : QString()};
    }
    form.typeShown = true;
    form.variableType = PointConfigRules::kSensorVariable;
    form.modeShown = true;
    form.alarmMode = 14;
    // The table is shown but gets no rows, so by itself this form must leave the OSD mask as it
    // was read.
    form.osdShown = true;
    return form;
}

// A condition is 80 bytes: the size word, the type at byte 4, then the channel, slot and variable
// as words at 8, 12 and 16. The last case has zeros throughout and still needs its size.
TEST(PointConfigRulesTest, ConditionsNameTheChannelAndVariableAndNothingElse) {
    const struct {
        int type, channel, slot, variable;
    } cases[] = {{1, 1, 1, 0}, {2, 8, 0, 1}, {3, 4, 3, 2}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const NET_DVR_INPUT_INFO condition = PointConfigRules::Condition(c.type, c.channel, c.slot, c.variable);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&condition);
        EXPECT_EQ(80u, WordAt(bytes, 0));
        EXPECT_EQ(c.type, bytes[4]);
        EXPECT_EQ(static_cast<uint32_t>(c.channel), WordAt(bytes, 8));
        EXPECT_EQ(static_cast<uint32_t>(c.slot), WordAt(bytes, 12));
        EXPECT_EQ(static_cast<uint32_t>(c.variable), WordAt(bytes, 16));
        // These three bytes only fill up the word that holds the type. They and the tail from byte
        // 20 must be zero, so that no leftover memory is sent.
        for (size_t i : {5u, 6u, 7u}) {
            EXPECT_EQ(0, bytes[i]) << i;
        }
        for (size_t i = 20; i < 80; ++i) {
            EXPECT_EQ(0, bytes[i]) << i;
        }
    }
}

TEST(PointConfigRulesTest, ListsFollowTheCapabilityInThePagesOrder) {
    const std::string all =
        "<GetVariableList><LocalSensorChannel><subChannel>false</subChannel></LocalSensorChannel>"
        "<LocalSwitchChannel><channel>true</channel></LocalSwitchChannel>"
        "<RS485Channel><enable>true</enable></RS485Channel></GetVariableList>";
    // The sensor channel is listed although its only child says false.
    EXPECT_EQ((Entries{{"Local Sensor", 1}, {"Local Switch", 2}, {"485 Channel", 3}}),
              EntriesOf(PointConfigRules::ChannelTypes(YKConfig::AlarmGetVaribleList(all))));
    // A type the capability lacks is left out, and the remaining one keeps its value 3 instead of
    // being numbered again.
    EXPECT_EQ((Entries{{"485 Channel", 3}}),
              EntriesOf(PointConfigRules::ChannelTypes(YKConfig::AlarmGetVaribleList(
                  "<GetVariableList><RS485Channel><enable>true</enable></RS485Channel></GetVariableList>"))));
    EXPECT_TRUE(PointConfigRules::ChannelTypes(YKConfig::AlarmGetVaribleList("<GetVariableList/>")).empty());

    // Here the order is that of the tokens, and the unknown word analog is passed over.
    EXPECT_EQ((Entries{{"Switch", 2}, {"Sensor", 1}}),
              EntriesOf(PointConfigRules::VariableTypes({"switch", "analog", "sensor"})));
    // Each letter is one bit with the first letter highest, H for 1 and L for 0, so HHLL is 1100
    // in binary, or 12. HLHL is no offered pattern and hhhl fails because case counts; both are
    // dropped.
    EXPECT_EQ((Entries{{"HLLL", 8}, {"HHHH", 15}, {"LLLL", 0}, {"HHLL", 12}, {"HHHL", 14}}),
              EntriesOf(PointConfigRules::AlarmModes({"HLLL", "HHHH", "HLHL", "LLLL", "HHLL", "hhhl", "HHHL"})));
}

TEST(PointConfigRulesTest, ModesByChannelOrVariableTypeAndRowsByLimitLineType) {
    // No type is both kinds at once, and the values 0 and 4 on either side of the known ones are
    // neither.
    const struct {
        int type;
        bool measurement, switching;
    } modes[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, false}, {4, false, false}};
    for (const auto& m : modes) {
        EXPECT_EQ(m.measurement, PointConfigRules::MeasurementMode(m.type)) << m.type;
        EXPECT_EQ(m.switching, PointConfigRules::SwitchMode(m.type)) << m.type;
    }
    using Rows = std::array<bool, 4>;
    // The alternating start differs from each of the three known results, so a type that wrongly
    // left the rows alone would be noticed.
    const Rows before = {true, false, true, false};
    EXPECT_EQ((Rows{false, false, false, false}), PointConfigRules::LimitRows(0, before));
    EXPECT_EQ((Rows{true, true, false, false}), PointConfigRules::LimitRows(1, before));
    EXPECT_EQ((Rows{true, true, true, true}), PointConfigRules::LimitRows(2, before));
    EXPECT_EQ(before, PointConfigRules::LimitRows(3, before)) << "an unknown type changes nothing";

    // The three counts differ from each other, so each result shows which one was picked.
    EXPECT_EQ(4, PointConfigRules::ChannelCount(1, 4, 8, 2));
    EXPECT_EQ(8, PointConfigRules::ChannelCount(2, 4, 8, 2));
    EXPECT_EQ(2, PointConfigRules::ChannelCount(3, 4, 8, 2));
    EXPECT_EQ(2, PointConfigRules::ChannelCount(0, 4, 8, 2)) << "no channel type offered lists the RS-485 ports";
}

// The hints and checks of the three kinds of range: the point number
// unsigned, limits in thousandths, the sensitivity a fraction shown as a
// percentage with one decimal; an absent element is 0..0 and refuses all.
TEST(PointConfigRulesTest, RangesHintAndCheckInTheUnitTheyAreStoredIn) {
    const SPointLimits limits = DemoLimits();
    // Built from an element that was not given, with three decimals as a limit has.
    const SPointRange absent = PointConfigRules::DecimalRange(YKConfig::MinMaxAttributeElementF(), 3);
    EXPECT_EQ("1~64", PointConfigRules::RangeText(limits.ranges[YKConfig::kPointNumber]).toStdString());
    EXPECT_EQ("-50.000~150.500", PointConfigRules::RangeText(limits.ranges[YKConfig::kPointRangeLower]).toStdString());
    EXPECT_EQ("0.0~100.0", PointConfigRules::RangeText(limits.ranges[YKConfig::kPointSensitivity]).toStdString());
    // The last argument scales the ends before they are shown: 0.1 times 100 is 10.0 and 1.0 times
    // 100 is 100.0, with one decimal.
    EXPECT_EQ("10.0~100.0",
              PointConfigRules::RangeText(
                  PointConfigRules::DecimalRange(
                      YKConfig::MinMaxAttributeElementF("<sensitive min=\"0.1\" max=\"1.0\"/>"), 1, 100.0))
                  .toStdString());
    EXPECT_EQ("0.000~0.000", PointConfigRules::RangeText(absent).toStdString());

    // The value is the typed number as a whole count of the stored unit. At three decimals -1.5
    // becomes -1500; a sensitivity of 50.5 becomes 505, and its upper end of 1 becomes 1 x 100 x
    // 10 = 1000, so 100.1 gives 1001 and is refused.
    const struct {
        const char* what;
        int field;  // -1: the absent range
        const char* text;
        bool valid;
        int64_t value;
    } cases[] = {
        {"lowest point", YKConfig::kPointNumber, "1", true, 1},
        {"highest point", YKConfig::kPointNumber, " 64 ", true, 64},
        {"point 0", YKConfig::kPointNumber, "0", false, 0},
        {"point 65", YKConfig::kPointNumber, "65", false, 65},
        {"no number is 0", YKConfig::kPointNumber, "x", false, 0},
        {"a negative point is no number", YKConfig::kPointNumber, "-1", false, 0},
        {"rounded to the nearest thousandth", YKConfig::kPointRangeLower, "1.004", true, 1004},
        {"a quarter", YKConfig::kPointRangeLower, "0.251", true, 251},
        {"negative", YKConfig::kPointRangeLower, "-1.5", true, -1500},
        {"the lowest end", YKConfig::kPointRangeLower, "-50", true, -50000},
        {"past the highest end", YKConfig::kPointRangeLower, "150.501", false, 150501},
        {"an empty limit is 0", YKConfig::kPointLimit1, "", true, 0},
        {"sensitivity in tenths", YKConfig::kPointSensitivity, "50.5", true, 505},
        {"all of it", YKConfig::kPointSensitivity, "100", true, 1000},
        {"more than all", YKConfig::kPointSensitivity, "100.1", false, 1001},
        {"no element", -1, "0", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Typing 0 would lie within 0 to 0, so the refusal for the absent range comes from the
        // missing element and not from its bounds.
        const SPointRange& range = c.field < 0 ? absent : limits.ranges[static_cast<size_t>(c.field)];
        // No case expects -7, so a call that left the output alone would fail. The value is
        // checked for refused texts too, since it is delivered either way: 65 is refused and still
        // reported as 65.
        int64_t value = -7;
        EXPECT_EQ(c.valid, PointConfigRules::InRange(QString::fromUtf8(c.text), range, &value));
        EXPECT_EQ(c.value, value);
    }
}

// The record holds whole numbers, thousandths for the range and limits and tenths of a percent for
// the sensitivity, and the view must put the decimal point back.
TEST(PointConfigRulesTest, GetShowsThePointsValuesInTheirUnits) {
    NET_DVR_ALARM_POINT_CFG record = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    record.dwPointNo = 12;
    // Fills the field to its last byte, so reading the text has to stop at the field's size and
    // not at a zero byte.
    std::memset(record.byPointDescribe, 'b', sizeof(record.byPointDescribe));
    record.iMeasureHigh = 120000;
    record.iMeasureLow = -1500;
    record.byAlarmMode = 12;
    record.iAlarmLimit[0] = 10000;
    record.iAlarmLimit[1] = 20500;
    record.iAlarmLimit[2] = 80001;
    // Checks the sign when the whole part is 0: -5 thousandths must show as -0.005.
    record.iAlarmLimit[3] = -5;
    record.dwOsdMask = 0x5;
    record.dwSensitivity = 505;
    record.byVariableType = 1;
    const YKConfig::SPointView view = PointConfigRules::View(record);
    EXPECT_TRUE(view.sensor);
    EXPECT_EQ("12", view.values[YKConfig::kPointNumber].toStdString());
    EXPECT_EQ(std::string(32, 'b'), view.description.toStdString()) << "a full field has no terminator";
    // Listed in the page's order, lower end before upper, so a swap of iMeasureLow and
    // iMeasureHigh would show.
    const std::vector<std::string> shown = {
        view.values[YKConfig::kPointRangeLower].toStdString(), view.values[YKConfig::kPointRangeUpper].toStdString(),
        view.values[YKConfig::kPointLimit1].toStdString(),     view.values[YKConfig::kPointLimit2].toStdString(),
        view.values[YKConfig::kPointLimit3].toStdString(),     view.values[YKConfig::kPointLimit4].toStdString(),
        view.values[YKConfig::kPointSensitivity].toStdString()};
    EXPECT_EQ((std::vector<std::string>{"-1.500", "120.000", "10.000", "20.500", "80.001", "-0.005", "50.5"}), shown);
    EXPECT_EQ(12, view.alarmMode);
    EXPECT_EQ(0x5u, view.osdMask);

    // The same record is reused with its measurement numbers still in it, so the empty range below
    // shows that the type decides, not the values.
    record.byVariableType = 2;
    const YKConfig::SPointView switching = PointConfigRules::View(record);
    EXPECT_FALSE(switching.sensor);
    EXPECT_EQ("12", switching.values[YKConfig::kPointNumber].toStdString());
    EXPECT_TRUE(switching.values[YKConfig::kPointRangeLower].isEmpty());
}

// What Set writes over the point read from the panel: each shown field at
// its place, the values rounded to their unit, and no other byte.
TEST(PointConfigRulesTest, SetWritesTheShownFieldsAndKeepsEveryOtherByte) {
    const NET_DVR_ALARM_POINT_CFG read = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    // Equal ends and equal neighbours are used on purpose: the order checks refuse only a value
    // that is greater than the next one. The limit 1.004 has to arrive as exactly 1004.
    SPointForm form = SensorForm({"7", "-1.5", "-1.5", "1.004", "1.004", "50.5", "100", "50.5"});
    // With 40 characters for a field of 32 bytes, the last 8 are dropped.
    form.description = {true, QString(40, QLatin1Char('d'))};
    NET_DVR_ALARM_POINT_CFG point = read;
    ASSERT_FALSE(PointConfigRules::Store(form, DemoLimits(), point).Refused());
    EXPECT_EQ(7u, point.dwPointNo);
    EXPECT_EQ(std::string(32, 'd'), std::string(reinterpret_cast<const char*>(point.byPointDescribe), 32))
        << "the first 32 bytes, no terminator";
    EXPECT_EQ(-1500, point.iMeasureLow) << "equal range ends pass";
    EXPECT_EQ(-1500, point.iMeasureHigh);
    EXPECT_EQ((std::vector<int>{1004, 1004, 50500, 100000}), std::vector<int>(point.iAlarmLimit, point.iAlarmLimit + 4))
        << "equal neighbours pass";
    EXPECT_EQ(14, point.byAlarmMode);
    EXPECT_EQ(505u, point.dwSensitivity);
    EXPECT_EQ(1, point.byVariableType);
    // These are the bytes Set may change: 4 to 67 and 72 to 75, with the variable type at 104. The
    // gap at 68 to 71 must stay untouched.
    std::set<size_t> written = Span(4, 68);
    for (size_t i : Span(72, 76)) {
        written.insert(i);
    }
    written.insert(104);
    // The loop runs over the changed bytes and not the allowed ones, because a new value can
    // happen to equal the mark already there.
    const std::set<size_t> changed = kelotest::ChangedBytes(read, point);
    for (size_t i : changed) {
        EXPECT_EQ(1u, written.count(i)) << "byte " << i << " is none of the page's";
    }
    EXPECT_EQ(read.dwOsdMask, point.dwOsdMask) << "an OSD table without rows keeps the panel's choice";
    // The allowed spans are coarse, so the reserved fields are compared on their own as well.
    EXPECT_EQ(0, std::memcmp(read.byRes1, point.byRes1, sizeof(read.byRes1)));
    EXPECT_EQ(0, std::memcmp(read.byRes2, point.byRes2, sizeof(read.byRes2)));
}

TEST(PointConfigRulesTest, OsdRowsSetTheirBitsAndBitsWithoutARowKeepThePanels) {
    NET_DVR_ALARM_POINT_CFG point = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    // Bits 0 and 3 are set, as are the top four. The rows clear 0 and 3 and set 1 and 2, which
    // turns the 9 into a 6, while the top four have no row and stay.
    point.dwOsdMask = 0xF0000009;
    // The null text hides the point number, so the form tests the mask without changing the
    // number.
    SPointForm form = SensorForm({nullptr, "0", "0", "0", "0", "0", "0", "0"});
    // Values and ticks are parallel lists: the entry at one position in osdTicked belongs to the
    // value at the same position. Row 35 falls on bit 35 - 32 = 3.
    form.osdValues = {0, 1, 2, 35};
    form.osdTicked = {false, true, true, false};
    ASSERT_FALSE(PointConfigRules::Store(form, DemoLimits(), point).Refused());
    EXPECT_EQ(0xF0000006u, point.dwOsdMask) << "bit 35 is bit 3 of the 32";
}

TEST(PointConfigRulesTest, ASwitchPointZeroesItsMeasurementBytesAndNothingElse) {
    const NET_DVR_ALARM_POINT_CFG read = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    SPointForm form;
    form.typeShown = true;
    // Only the type is set. The number and description are not shown, so their bytes must stay as
    // they were read.
    form.variableType = PointConfigRules::kSwitchVariable;
    // Edits a measurement would read do not count for a switch.
    form.edits[YKConfig::kPointRangeLower] = {true, QStringLiteral("900")};
    NET_DVR_ALARM_POINT_CFG point = read;
    // The lower end of 900 lies above the highest allowed 150.5, so a switch point that still
    // checked its measurement edits would be refused here.
    ASSERT_FALSE(PointConfigRules::Store(form, DemoLimits(), point).Refused());
    const auto* bytes = reinterpret_cast<const uint8_t*>(&point);
    // The zeroed block runs from byte 40 up to the variable type at 104, which is not part of it.
    for (size_t i = 40; i < 104; ++i) {
        EXPECT_EQ(0, bytes[i]) << i;
    }
    // ChangedBytes reports differences only, so a byte that was already zero in the marked record
    // must not be expected.
    std::set<size_t> expected;
    for (size_t i : Span(40, 104)) {
        if (reinterpret_cast<const uint8_t*>(&read)[i] != 0) {
            expected.insert(i);
        }
    }
    // The type changes to 2, which holds as a change only while the mark at byte 104 is another
    // value.
    expected.insert(104);
    EXPECT_EQ(expected, kelotest::ChangedBytes(read, point));
    EXPECT_EQ(2, point.byVariableType);
}

// A variable whose type the box lacks writes type 0 and no measurement; a
// limit line type of 1 leaves limits 3 and 4 to the panel, unchecked and
// uncompared.
TEST(PointConfigRulesTest, HiddenOrUntypedFieldsKeepThePanelsBytes) {
    const NET_DVR_ALARM_POINT_CFG read = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    // All eight texts would pass their checks and be stored for a sensor, so bytes left unchanged
    // show that the missing type held them back.
    SPointForm untyped = SensorForm({"7", "1", "2", "3", "4", "5", "6", "7"});
    untyped.variableType = 0;
    NET_DVR_ALARM_POINT_CFG point = read;
    ASSERT_FALSE(PointConfigRules::Store(untyped, DemoLimits(), point).Refused());
    EXPECT_EQ(0, point.byVariableType);
    // Expects the point number and the variable type to change, and nothing in between.
    std::set<size_t> expected = Span(4, 8);
    expected.insert(104);
    // Takes out the number's bytes whose mark already equals the new value. The number 7 is stored
    // as one byte of 7 and three zeros, so such a match is possible.
    for (size_t i : Span(4, 8)) {
        if (reinterpret_cast<const uint8_t*>(&read)[i] == reinterpret_cast<const uint8_t*>(&point)[i]) {
            expected.erase(i);
        }
    }
    EXPECT_EQ(expected, kelotest::ChangedBytes(read, point));

    // The text -999 breaks two rules for limits 3 and 4: it is below -10 and smaller than limit 2.
    // Store can succeed only if hidden limits are left out of both the range check and the
    // comparison.
    SPointForm twoLimits = SensorForm({nullptr, "0", "90", "10", "20", "-999", "-999", "50"});
    twoLimits.edits[YKConfig::kPointLimit3].shown = false;
    twoLimits.edits[YKConfig::kPointLimit4].shown = false;
    point = read;
    ASSERT_FALSE(PointConfigRules::Store(twoLimits, DemoLimits(), point).Refused());
    EXPECT_EQ(10000, point.iAlarmLimit[0]);
    EXPECT_EQ(20000, point.iAlarmLimit[1]);
    // The panel's own values must survive, not zeros, because the panel still holds limits the
    // page does not show.
    EXPECT_EQ(read.iAlarmLimit[2], point.iAlarmLimit[2]);
    EXPECT_EQ(read.iAlarmLimit[3], point.iAlarmLimit[3]);
}

// A range failure is reported at its own field with the allowed range as the message. An order
// failure is reported at the first field of the pair: 1.999 after 2 refuses at limit 2. In the
// case of 101, limit 2 is also greater than limit 3, yet the range message comes first.
TEST(PointConfigRulesTest, TheFirstFailedCheckRefusesAtItsFieldAndWritesNothing) {
    const struct {
        const char* what;
        std::vector<const char*> texts;  // number, lower, upper, limits 1-4, sensitivity
        int field;
        const char* message;
    } cases[] = {
        {"point number", {"65", "0", "0", "0", "0", "0", "0", "0"}, YKConfig::kPointNumber, "1~64"},
        {"range", {"1", "-50.001", "0", "0", "0", "0", "0", "0"}, YKConfig::kPointRangeLower, "-50.000~150.500"},
        {"range order",
         {"1", "10", "9.999", "0", "0", "0", "0", "0"},
         YKConfig::kPointRangeLower,
         "Measurement Lower Limit can't greater than Upper Limit."},
        {"limits 1 and 2",
         {"1", "0", "0", "2", "1", "0", "0", "0"},
         YKConfig::kPointLimit1,
         "Alarm Limit1 can't greater than Alarm Limit2."},
        {"limits 2 and 3",
         {"1", "0", "0", "1", "2", "1.999", "5", "0"},
         YKConfig::kPointLimit2,
         "Alarm Limit2 can't greater than Alarm Limit3."},
        {"limits 3 and 4",
         {"1", "0", "0", "1", "2", "3", "2", "0"},
         YKConfig::kPointLimit3,
         "Alarm Limit3 can't greater than Alarm Limit4."},
        {"a limit out of range before the order",
         {"1", "0", "0", "5", "101", "0", "0", "0"},
         YKConfig::kPointLimit2,
         "-10.000~100.000"},
        {"sensitivity", {"1", "0", "0", "0", "0", "0", "0", "100.1"}, YKConfig::kPointSensitivity, "0.0~100.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NET_DVR_ALARM_POINT_CFG read = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
        NET_DVR_ALARM_POINT_CFG point = read;
        SPointForm form = SensorForm(c.texts);
        // The description is a valid change in every case. If Store wrote fields as it went along,
        // this one could already be in the record when a later check refuses.
        form.description = {true, QStringLiteral("changed")};
        const SPointRefusal refusal = PointConfigRules::Store(form, DemoLimits(), point);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(c.message, refusal.message.toStdString());
        // A refusal must leave the record whole, so that no half-edited point remains for the
        // caller to send.
        EXPECT_EQ(0, std::memcmp(&read, &point, sizeof(point)));
    }
}

// The page's own field check runs for each shown field in Set's order,
// before the field is read and before the pair it closes is compared; the
// first it refuses ends Set there, told already, with nothing written.
TEST(PointConfigRulesTest, TheFieldCheckRunsInSetsOrderAndItsRefusalWritesNothing) {
    // In the last case the check would refuse limit 1, but 10 is greater than 9, so Set ends after
    // fields 0, 1 and 2 and limit 1 is never asked about.
    const struct {
        const char* what;
        std::vector<const char*> texts;
        int refusedBy;  // the field the check refuses, -1 none
        std::vector<int> checked;
        int field;
        bool shown;
    } cases[] = {
        {"all pass", {"1", "0", "0", "1", "2", "3", "4", "5"}, -1, {0, 1, 2, 3, 4, 5, 6, 7}, -1, false},
        {"limit 2 refused",
         {"1", "0", "0", "1", "2", "3", "4", "5"},
         YKConfig::kPointLimit2,
         {0, 1, 2, 3, 4},
         YKConfig::kPointLimit2,
         true},
        // The range's order is compared once its upper end passed its check.
        {"range order before limit 1",
         {"1", "10", "9", "1", "2", "3", "4", "5"},
         YKConfig::kPointLimit1,
         {0, 1, 2},
         YKConfig::kPointRangeLower,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NET_DVR_ALARM_POINT_CFG read = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
        NET_DVR_ALARM_POINT_CFG point = read;
        std::vector<int> checked;
        // The field is noted before the answer is given, so the list ends with the refused one.
        // Returning false refuses the field.
        const SPointRefusal refusal = PointConfigRules::Store(SensorForm(c.texts), DemoLimits(), point, [&](int field) {
            checked.push_back(field);
            return field != c.refusedBy;
        });
        EXPECT_EQ(c.checked, checked);
        EXPECT_EQ(c.field, refusal.field);
        // True only when the page's check refused, since that check has told the operator itself.
        // A refusal by Store's own comparison still has to be shown.
        EXPECT_EQ(c.shown, refusal.shown);
        // The passing case is left out because there the record is meant to change.
        if (refusal.Refused()) {
            EXPECT_EQ(0, std::memcmp(&read, &point, sizeof(point)));
        }
    }
}

// A limit the variable's limit line type shows although the capability
// lacks its element refuses with its (empty) range, as any failed check.
TEST(PointConfigRulesTest, AShownFieldWithoutItsElementRefusesWithItsRange) {
    std::string noLimit3 = kDemoPoints;
    const std::string limit3 = "<alarmLimitValue3 min=\"-10\" max=\"100\"/>";
    // The text to remove must match the capability exactly. If it were not found, erase would
    // throw instead of quietly leaving limit 3 in place.
    noLimit3.erase(noLimit3.find(limit3), limit3.size());
    const SPointLimits limits = PointConfigRules::Limits(YKConfig::AlarmPointConfig(noLimit3));
    // Makes sure the removal took effect, since the rest of the test means nothing if the limit is
    // still given.
    ASSERT_FALSE(limits.ranges[YKConfig::kPointLimit3].given);
    NET_DVR_ALARM_POINT_CFG point = kelotest::Marked<NET_DVR_ALARM_POINT_CFG>();
    const NET_DVR_ALARM_POINT_CFG read = point;
    // Limits 1 and 2 are 0 and pass, so limit 3 is the first to fail. Its 0 would fit a range of 0
    // to 0, but without the element nothing is accepted.
    const SPointRefusal refusal =
        PointConfigRules::Store(SensorForm({"1", "0", "0", "0", "0", "0", "0", "0"}), limits, point);
    EXPECT_EQ(YKConfig::kPointLimit3, refusal.field);
    EXPECT_EQ("0.000~0.000", refusal.message.toStdString());
    EXPECT_EQ(0, std::memcmp(&read, &point, sizeof(point)));

    // The point number shown in switch mode without its element.
    SPointForm switching;
    switching.edits[YKConfig::kPointNumber] = {true, QStringLiteral("0")};
    switching.typeShown = true;
    switching.variableType = PointConfigRules::kSwitchVariable;
    // A capability built from nothing has no elements at all. The number is checked before the
    // type matters, so a switch point is refused as well.
    const SPointRefusal number =
        PointConfigRules::Store(switching, PointConfigRules::Limits(YKConfig::AlarmPointConfig()), point);
    EXPECT_EQ(YKConfig::kPointNumber, number.field);
    // The point number is a whole number, so its empty range is written without the decimals that
    // a limit shows.
    EXPECT_EQ("0~0", number.message.toStdString());
}

}  // namespace
}  // namespace pointconfigrules
