#include "points/AnalogRealDataRules.h"

#include <map>

#include <QCoreApplication>

#include "common/AlarmSensorTokens.h"

namespace YKConfig {

namespace {

struct SToken {
    const char* token;
    const char* text;
    int value;
};

#define YK_ANALOG_TEXT(text) QT_TRANSLATE_NOOP("YKConfig::AnalogRealData", text)

// The texts of this page for the sensor kinds, by the value their words
// stand for.
struct SValueText {
    int value;
    const char* text;
};

// clang-format off
const SValueText kSensorTypeTexts[] = {
    {SENSOR_TYPE_NONE, YK_ANALOG_TEXT("Null")},
    {SENSOR_TYPE_TEMPERATURE, YK_ANALOG_TEXT("Temperature")},
    {SENSOR_TYPE_HUMIDITY, YK_ANALOG_TEXT("Humidity")},
    {SENSOR_TYPE_WIND_SPEED, YK_ANALOG_TEXT("Wind Speed")},
    {SENSOR_TYPE_GAS, YK_ANALOG_TEXT("Gas")},
    {SENSOR_TYPE_AC_VOLTAGE, YK_ANALOG_TEXT("AC Voltage")},
    {SENSOR_TYPE_AC_CURRENT, YK_ANALOG_TEXT("AC Current")},
    {SENSOR_TYPE_DC_VOLTAGE, YK_ANALOG_TEXT("DC Voltage")},
    {SENSOR_TYPE_DC_CURRENT, YK_ANALOG_TEXT("DC Current")},
    {SENSOR_TYPE_WATER_PRESSURE, YK_ANALOG_TEXT("Water Pressure")},
    {SENSOR_TYPE_PRESSURE_TRANSMITTER, YK_ANALOG_TEXT("Pressure Transmitter")},
    {SENSOR_TYPE_FLOW_TRANSMITTER, YK_ANALOG_TEXT("Flow Transmitter")},
    {SENSOR_TYPE_WATER_LEAKAGE, YK_ANALOG_TEXT("Water Leakage")},
    {SENSOR_TYPE_INTEGRATED_TEMPERATURE, YK_ANALOG_TEXT("Integrated Temperature Detector")},
    {SENSOR_TYPE_ISOLATION_TEMPERATURE, YK_ANALOG_TEXT("Isolation Temperature Detector")},
    {SENSOR_TYPE_RESIDUAL_CHLORINE, YK_ANALOG_TEXT("Residual Chlorine")},
    {SENSOR_TYPE_UNDEFINED, YK_ANALOG_TEXT("Custom")},
};
// clang-format on

// clang-format off
const SToken kAlarmTypes[] = {
    {"normal", YK_ANALOG_TEXT("Normal"), 0},
    {"upper4", YK_ANALOG_TEXT("Upper 4"), 1},
    {"upper3", YK_ANALOG_TEXT("Upper 3"), 2},
    {"upper2", YK_ANALOG_TEXT("Upper 2"), 3},
    {"upper1", YK_ANALOG_TEXT("Upper 1"), 4},
    {"lower1", YK_ANALOG_TEXT("Lower 1"), 5},
    {"lower2", YK_ANALOG_TEXT("Lower 2"), 6},
    {"lower3", YK_ANALOG_TEXT("Lower 3"), 7},
    {"lower4", YK_ANALOG_TEXT("Lower 4"), 8},
    {"fault", YK_ANALOG_TEXT("Fault"), 255},
};
// clang-format on

#undef YK_ANALOG_TEXT

template <size_t N>
std::vector<SAnalogOption> OptionsOf(const std::vector<std::string>& tokens, const SToken (&table)[N]) {
    std::vector<SAnalogOption> options;
    for (const std::string& token : tokens) {
        for (const SToken& entry : table) {
            if (token == entry.token) {
                options.push_back({QCoreApplication::translate("YKConfig::AnalogRealData", entry.text), entry.value});
                break;
            }
        }
    }
    return options;
}

}  // namespace

std::vector<SAnalogOption> AnalogRealDataRules::SensorTypes(const std::vector<std::string>& tokens) {
    std::vector<SAnalogOption> options;
    const std::map<std::string, tagSENSOR_TYPE>& values = SensorTypeTokens();
    for (const std::string& token : tokens) {
        const auto found = values.find(token);
        if (found == values.end()) {
            continue;
        }
        for (const SValueText& entry : kSensorTypeTexts) {
            if (entry.value == found->second) {
                options.push_back({QCoreApplication::translate("YKConfig::AnalogRealData", entry.text), entry.value});
                break;
            }
        }
    }
    return options;
}

std::vector<SAnalogOption> AnalogRealDataRules::AlarmTypes(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kAlarmTypes);
}

std::vector<SAnalogOption> AnalogRealDataRules::AlarmModes(const std::vector<std::string>& tokens) {
    std::vector<SAnalogOption> options;
    for (const std::string& token : tokens) {
        const int value = SensorAlarmModeValue(token);
        if (value >= 0) {
            options.push_back({QString::fromStdString(token), value});
        }
    }
    return options;
}

SAnalogReading AnalogRealDataRules::Reading(const NET_DVR_SENSOR_ALARM& record) {
    static_assert(sizeof(record.byName) == kNameBytes, "the name field is the name's bytes");
    SAnalogReading reading;
    reading.absTime = QString::number(record.dwAbsTime);
    const char* name = reinterpret_cast<const char*>(record.byName);
    reading.name = QString::fromLatin1(name, static_cast<int>(qstrnlen(name, kNameBytes)));
    reading.sensorType = record.bySensorType;
    reading.alarmType = record.byAlarmType;
    reading.alarmMode = record.byAlarmMode;
    reading.value = QString::number(static_cast<double>(record.fValue), 'f', 2);
    return reading;
}

}  // namespace YKConfig
