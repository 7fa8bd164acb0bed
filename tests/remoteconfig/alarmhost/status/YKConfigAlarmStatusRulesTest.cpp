#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "status/AlarmStatusRules.h"

// The status pages' rows from the blocks the status reader writes back.
namespace alarmstatusrules {
namespace {

using YKConfig::AlarmStatusRules;

const std::vector<std::string> kAllZoneNames = {"zoneAlarm", "zoneArmed", "zoneBypass", "zoneFault", "zoneMemory"};

// The zone block: guard, bypass, alarm, fault and memory lists of 512 bytes.
std::vector<unsigned char> ZoneBlock() { return std::vector<unsigned char>(2560, 0); }
void SetZone(std::vector<unsigned char>& block, int list, int zone, unsigned char value) {
    block[static_cast<size_t>(list * 512 + zone)] = value;
}

TEST(AlarmStatusRulesTest, ZoneColumnsTheCapabilityLacksReadDashesInEveryRow) {
    std::vector<unsigned char> block = ZoneBlock();
    for (int list = 0; list < 5; ++list) {
        SetZone(block, list, 0, 1);
    }
    const AlarmStatusRules::Rows rows = AlarmStatusRules::ZoneRows(block.data(), 2560, 3, {"zoneAlarm", "zoneArmed"});
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ((QStringList{"Defence Area1", "Alarm", "Arming", "--", "--", "--"}), rows[0]);
    EXPECT_EQ((QStringList{"Defence Area3", "Normal", "DisArming", "--", "--", "--"}), rows[2]);
}

TEST(AlarmStatusRulesTest, OnlyTheValueOneCountsAsSet) {
    struct SCase {
        unsigned char value;
        QStringList cells;
    };
    const SCase cases[] = {
        {1, {"Defence Area1", "Alarm", "Arming", "Bypass", "Fault", "Alarm"}},
        {2, {"Defence Area1", "Normal", "DisArming", "Bypass Resume", "Normal", "Normal"}},
        {0xFF, {"Defence Area1", "Normal", "DisArming", "Bypass Resume", "Normal", "Normal"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<unsigned char> block = ZoneBlock();
        for (int list = 0; list < 5; ++list) {
            SetZone(block, list, 0, c.value);
        }
        const AlarmStatusRules::Rows rows = AlarmStatusRules::ZoneRows(block.data(), 2560, 1, kAllZoneNames);
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(c.cells, rows[0]);
        std::vector<unsigned char> outputs(512, 0);
        outputs[0] = c.value;
        EXPECT_EQ((QStringList{"Trigger1", c.value == 1 ? "Output" : "Close"}),
                  AlarmStatusRules::TriggerRows(outputs.data(), 512, 1).at(0));
    }
}

TEST(AlarmStatusRulesTest, EachListIsReadFromItsOwnPlaceOfTheBlock) {
    std::vector<unsigned char> block = ZoneBlock();
    SetZone(block, 0, 1, 1);    // zone 2 armed
    SetZone(block, 1, 2, 1);    // zone 3 bypassed
    SetZone(block, 2, 3, 1);    // zone 4 in alarm
    SetZone(block, 3, 4, 1);    // zone 5 faulty
    SetZone(block, 4, 511, 1);  // zone 512 remembers an alarm
    const AlarmStatusRules::Rows rows = AlarmStatusRules::ZoneRows(block.data(), 2560, 512, kAllZoneNames);
    ASSERT_EQ(512u, rows.size());
    EXPECT_EQ("Arming", rows[1][2]);
    EXPECT_EQ("Bypass", rows[2][3]);
    EXPECT_EQ("Alarm", rows[3][1]);
    EXPECT_EQ("Fault", rows[4][4]);
    EXPECT_EQ("Alarm", rows[511][5]);
    EXPECT_EQ("Normal", rows[511][1]);
}

TEST(AlarmStatusRulesTest, RowCountsStopAtTheBlockAndAtTheCapability) {
    std::vector<unsigned char> zones = ZoneBlock();
    std::vector<unsigned char> outputs(512, 1);
    std::vector<unsigned char> sirens(8, 1);
    struct SCase {
        const char* name;
        int count;
        size_t zones, triggers, sirens;
    };
    const SCase cases[] = {
        {"none", 0, 0, 0, 0},
        {"negative", -3, 0, 0, 0},
        {"some", 5, 5, 5, 5},
        {"twelve", 12, 12, 12, 8},
        {"past every block", 4096, 512, 512, 8},
        {"largest", INT_MAX, 512, 512, 8},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zones, AlarmStatusRules::ZoneRows(zones.data(), 2560, c.count, kAllZoneNames).size());
        EXPECT_EQ(c.triggers, AlarmStatusRules::TriggerRows(outputs.data(), 512, c.count).size());
        EXPECT_EQ(c.sirens, AlarmStatusRules::SirenRows(sirens.data(), 8, c.count).size());
    }
    const AlarmStatusRules::Rows rows = AlarmStatusRules::SirenRows(sirens.data(), 8, 12);
    EXPECT_EQ((QStringList{"Siren8", "Output"}), rows.back());
}

TEST(AlarmStatusRulesTest, ABlockOfAnotherLengthGivesNoRows) {
    std::vector<unsigned char> block(2561, 1);
    const unsigned int lengths[] = {0, 4, 7, 9, 511, 513, 2559, 2561};
    for (unsigned int length : lengths) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(AlarmStatusRules::ZoneRows(block.data(), length, 8, kAllZoneNames).empty());
        EXPECT_TRUE(AlarmStatusRules::TriggerRows(block.data(), length, 8).empty());
        EXPECT_TRUE(AlarmStatusRules::SirenRows(block.data(), length, 8).empty());
    }
    EXPECT_TRUE(AlarmStatusRules::ZoneRows(nullptr, 2560, 8, kAllZoneNames).empty());
    EXPECT_TRUE(AlarmStatusRules::TriggerRows(block.data(), 8, 8).empty()) << "a siren block is no trigger block";
}

TEST(AlarmStatusRulesTest, TheBatteryVoltageHasThreeDecimals) {
    EXPECT_EQ("13.800", AlarmStatusRules::BatteryText(13.8f));
    EXPECT_EQ("0.000", AlarmStatusRules::BatteryText(0.0f));
    EXPECT_EQ("12.500", AlarmStatusRules::BatteryText(12.5f));
    EXPECT_EQ("13.200", AlarmStatusRules::BatteryText(13.2f));
    EXPECT_EQ((QStringList{"Vlotage(V)"}), AlarmStatusRules::BatteryHeaders());
}

TEST(AlarmStatusRulesTest, ScaledIntegersReadAsFixedPoint) {
    struct SCase {
        int value;
        int divisor;
        const char* text;
    };
    const SCase cases[] = {
        {2205, 10, "220.5"},
        {95, 100, "0.95"},
        {5, 100, "0.05"},
        {7, 1000, "0.007"},
        {-15, 10, "-1.5"},
        {-5, 10, "-0.5"},
        {-7, 100, "-0.07"},
        {0, 10, "0.0"},
        {0, 100, "0.00"},
        {100, 100, "1.00"},
        {INT_MAX, 10, "214748364.7"},
        {INT_MIN, 10, "-214748364.8"},
        {INT_MIN, 100, "-21474836.48"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.divisor));
        EXPECT_EQ(c.text, AlarmStatusRules::DecDivString(c.value, c.divisor));
    }
}

// An external device record of that type, all readings 0 unless set.
class CRecord {
public:
    explicit CRecord(unsigned char type) : m_bytes(552, 0) {
        const uint32_t size = 552;
        std::memcpy(m_bytes.data(), &size, sizeof(size));
        m_bytes[4] = type;
    }
    CRecord& Word(size_t offset, int32_t value) {
        std::memcpy(m_bytes.data() + offset, &value, sizeof(value));
        return *this;
    }
    CRecord& Byte(size_t offset, unsigned char value) {
        m_bytes[offset] = value;
        return *this;
    }
    AlarmStatusRules::SExternalDevice Read(size_t length = 552) const {
        return AlarmStatusRules::ExternalDevice(m_bytes.data(), length);
    }

private:
    std::vector<unsigned char> m_bytes;
};

QStringList Labels(const AlarmStatusRules::SExternalDevice& device) {
    QStringList labels;
    for (const auto& row : device.rows) {
        labels << row.first;
    }
    return labels;
}

QString ValueOf(const AlarmStatusRules::SExternalDevice& device, const QString& label) {
    for (const auto& row : device.rows) {
        if (row.first == label) {
            return row.second;
        }
    }
    return QStringLiteral("<no row>");
}

TEST(AlarmStatusRulesTest, AZeroUpsRecordGivesEveryRowAtItsScale) {
    const AlarmStatusRules::SExternalDevice ups = CRecord(1).Read();
    EXPECT_EQ("UPS", ups.heading);
    ASSERT_EQ(63u, ups.rows.size());
    const QStringList labels = Labels(ups);
    EXPECT_EQ((QStringList{"Input Voltage-AveragePhaseVol", "Input Voltage-PhaseAVol", "Input Voltage-PhaseBVol",
                           "Input Voltage-PhaseCVol"}),
              labels.mid(0, 4));
    struct SCase {
        const char* label;
        const char* value;
    };
    const SCase cases[] = {
        {"Input Voltage-PhaseAVol", "0.0"},
        {"Rectifier Voltage", "0.0"},
        {"Input Current-PhaseA Current", "0.0"},
        {"Output Frequency-PhaseC Frequency", "0.0"},
        {"Input Power-System Total Power", "0"},
        {"Normal Power", "0"},
        {"Power Factor", "0.00"},
        {"Battery Load Factor-PhaseB Load Factor", "0.00"},
        {"Battery Estimated(min)", "0"},
        {"Battery Voltage", "0.0"},
        {"Rectifier State", ""},
        {"Inverter State", ""},
        {"Charge State", ""},
        {"Battery State", ""},
        {"Auto Bypass State", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value, ValueOf(ups, c.label));
    }
    EXPECT_EQ("Auto Bypass State", labels.back());
}

TEST(AlarmStatusRulesTest, UpsReadingsComeFromTheirOffsets) {
    const AlarmStatusRules::SExternalDevice ups = CRecord(1)
                                                      .Word(8, 2200)
                                                      .Word(20, 2205)
                                                      .Word(64 + 8, -15)
                                                      .Word(168 + 12, 4200)
                                                      .Word(236, 95)
                                                      .Word(256, 85)
                                                      .Byte(268, 1)
                                                      .Byte(269, 2)
                                                      .Byte(270, 3)
                                                      .Read();
    EXPECT_EQ("220.0", ValueOf(ups, "Input Voltage-PhaseAVol"));
    EXPECT_EQ("220.5", ValueOf(ups, "Input Voltage-AveragePhaseVol"));
    EXPECT_EQ("-1.5", ValueOf(ups, "Input Current-PhaseC Current"));
    EXPECT_EQ("4200", ValueOf(ups, "Input Power-System Total Power"));
    EXPECT_EQ("0.95", ValueOf(ups, "Power Factor"));
    EXPECT_EQ("85", ValueOf(ups, "Battery Estimated(min)"));
    EXPECT_EQ("Normal", ValueOf(ups, "Rectifier State"));
    EXPECT_EQ("UnNormal", ValueOf(ups, "Inverter State"));
    EXPECT_EQ("", ValueOf(ups, "Charge State"));
}

TEST(AlarmStatusRulesTest, TheMeterListsItsIndexedGroupsInTurn) {
    const AlarmStatusRules::SExternalDevice meter = CRecord(6).Word(312 + 48 + 12, 99).Word(376, 500).Read();
    EXPECT_EQ("Electicity", meter.heading);
    QStringList groups;
    for (const QString& label : Labels(meter)) {
        const QString group = label.section(QLatin1Char('-'), 0, 0);
        if (groups.isEmpty() || groups.back() != group) {
            groups << group;
        }
    }
    EXPECT_EQ((QStringList{"DC Voltage",      "DC Current",      "Phase Voltage",  "Line Voltage",    "Current0",
                           "Current1",        "Current2",        "Current3",       "Average Current", "Neutral Current",
                           "Active Power0",   "Reactive Power0", "Apprent Power0", "Power Factor0",   "Active Power1",
                           "Reactive Power1", "Apprent Power1",  "Power Factor1",  "Active Power2",   "Reactive Power2",
                           "Apprent Power2",  "Power Factor2",   "Active Power3",  "Reactive Power3", "Apprent Power3",
                           "Power Factor3",   "Frequency"}),
              groups);
    const QStringList labels = Labels(meter);
    const int line = labels.indexOf("Line Voltage-AB Line Voltage");
    ASSERT_GE(line, 0);
    EXPECT_EQ((QStringList{"Line Voltage-AB Line Voltage", "Line Voltage-Average Line Voltage",
                           "Line Voltage-BC Line Voltage", "Line Voltage-CA Line Voltage"}),
              labels.mid(line, 4));
    EXPECT_EQ("0.99", ValueOf(meter, "Power Factor3-System Total Factor"));
    EXPECT_EQ("50.0", ValueOf(meter, "Frequency-PhaseA Frequency"));
}

TEST(AlarmStatusRulesTest, SmallDevicesShowTheirFewReadings) {
    const AlarmStatusRules::SExternalDevice sensor = CRecord(4).Word(8, 235).Word(12, 410).Read();
    EXPECT_EQ("Temperature Humidity Sensor", sensor.heading);
    ASSERT_EQ(2u, sensor.rows.size());
    EXPECT_EQ("Temperature(Unit:Celsius)", sensor.rows[0].first);
    EXPECT_EQ("23.5", sensor.rows[0].second);
    EXPECT_EQ("41.0", sensor.rows[1].second);

    const AlarmStatusRules::SExternalDevice gas = CRecord(3).Word(8, 12).Word(20, 209).Read();
    EXPECT_EQ("Gas Detector", gas.heading);
    EXPECT_EQ(5u, gas.rows.size());
    EXPECT_EQ("12", ValueOf(gas, "SF6(Unit:ppm)"));
    EXPECT_EQ("20.9", ValueOf(gas, "O2(Unit:%)"));

    const AlarmStatusRules::SExternalDevice power = CRecord(2).Word(84, 535).Read();
    EXPECT_EQ("Switch Power", power.heading);
    EXPECT_EQ(4u + 3u + 12u, power.rows.size());
    EXPECT_EQ("53.5", ValueOf(power, "DC Output Voltage"));
}

TEST(AlarmStatusRulesTest, AnAirConditionerShowsItsRunStateOnlyWhenKnown) {
    struct SCase {
        unsigned char state;
        size_t rows;
        const char* text;
    };
    const SCase cases[] = {{1, 3, "Normal"}, {2, 3, "Shutdown"}, {3, 2, "<no row>"}, {0, 2, "<no row>"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.state);
        const AlarmStatusRules::SExternalDevice air = CRecord(5).Byte(16, c.state).Read();
        EXPECT_EQ("Air Condition", air.heading);
        EXPECT_EQ(c.rows, air.rows.size());
        EXPECT_EQ(c.text, ValueOf(air, "Run State"));
    }
}

TEST(AlarmStatusRulesTest, TransformerTemperaturesHaveTwoDecimals) {
    const AlarmStatusRules::SExternalDevice transformer =
        CRecord(7).Word(8, -7).Word(12, 253).Word(16, 0).Word(20, -15).Read();
    EXPECT_EQ("Transformer", transformer.heading);
    ASSERT_EQ(4u, transformer.rows.size());
    EXPECT_EQ("-0.70", ValueOf(transformer, "Phase A Temperature"));
    EXPECT_EQ("25.30", ValueOf(transformer, "Phase B Temperature"));
    EXPECT_EQ("0.00", ValueOf(transformer, "Phase C Temperature"));
    EXPECT_EQ("-1.50", ValueOf(transformer, "Phase D Temperature"));
}

TEST(AlarmStatusRulesTest, UnknownTypesAndShortRecordsGiveTheHeadingOnly) {
    struct SCase {
        unsigned char type;
        size_t length;
    };
    const SCase cases[] = {{0, 552}, {8, 552}, {255, 552}, {1, 551}, {1, 0}, {4, 553}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.length));
        const AlarmStatusRules::SExternalDevice device = CRecord(c.type).Read(c.length);
        EXPECT_EQ("Unknow Device", device.heading);
        EXPECT_TRUE(device.rows.empty());
    }
}

TEST(AlarmStatusRulesTest, PhaseGroupsComeOutByTheirWholeLabels) {
    tagNET_DVR_VOLTAGE voltage{2201, 2202, 2203, 2204};
    const AlarmStatusRules::Detail input = AlarmStatusRules::showVoltageDetail("Input Voltage", voltage);
    const std::vector<std::pair<QString, QString>> rows(input.begin(), input.end());
    EXPECT_EQ((std::vector<std::pair<QString, QString>>{{"Input Voltage-AveragePhaseVol", "220.4"},
                                                        {"Input Voltage-PhaseAVol", "220.1"},
                                                        {"Input Voltage-PhaseBVol", "220.2"},
                                                        {"Input Voltage-PhaseCVol", "220.3"}}),
              rows);
    tagNET_DVR_POWER power{-1, 0, 12, 4200};
    const AlarmStatusRules::Detail output = AlarmStatusRules::showPowerDetail("Output Power", power);
    ASSERT_EQ(4u, output.size());
    EXPECT_EQ("Output Power-System Total Power", output.rbegin()->first);
    EXPECT_EQ("4200", output.rbegin()->second);
    EXPECT_EQ("-1", output.begin()->second);
    tagNET_DVR_LOAD_FACTOR load{};
    load.iPhaseALoadFactor = 5;
    std::memset(load.byRes, 0xFF, sizeof(load.byRes));
    const AlarmStatusRules::Detail factor = AlarmStatusRules::showLoadFactorDetail("Battery Load Factor", load);
    EXPECT_EQ(3u, factor.size()) << "the unused last word is no reading";
    EXPECT_EQ("0.05", factor.begin()->second);
    EXPECT_TRUE(AlarmStatusRules::showPowerFactorDetail("", tagNET_DVR_POWER_FACTOR{}).count("-System Total Factor"));
}

TEST(AlarmStatusRulesTest, UpsRunStatesNameOnlyOneAndTwo) {
    EXPECT_EQ("Normal", AlarmStatusRules::RunStateText(1));
    EXPECT_EQ("UnNormal", AlarmStatusRules::RunStateText(2));
    for (unsigned char state : {0, 3, 255}) {
        EXPECT_TRUE(AlarmStatusRules::RunStateText(state).isEmpty()) << int(state);
    }
}

}  // namespace
}  // namespace alarmstatusrules
