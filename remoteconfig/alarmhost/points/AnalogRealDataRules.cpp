#include "points/AnalogRealDataRules.h"

#include <cstring>

#include <QCoreApplication>

namespace YKConfig {

namespace {

struct SToken {
    const char* token;
    const char* text;
    int value;
};

#define YK_ANALOG_TEXT(text) QT_TRANSLATE_NOOP("YKConfig::AnalogRealData", text)

// clang-format off
const SToken kSensorTypes[] = {
    {"none", YK_ANALOG_TEXT("Null"), 0},
    {"temperature", YK_ANALOG_TEXT("Temperature"), 1},
    {"humidity", YK_ANALOG_TEXT("Humidity"), 2},
    {"windspeed", YK_ANALOG_TEXT("Wind Speed"), 3},
    {"gas", YK_ANALOG_TEXT("Gas"), 4},
    {"ACVoltage", YK_ANALOG_TEXT("AC Voltage"), 5},
    {"ACCurrent", YK_ANALOG_TEXT("AC Current"), 6},
    {"DCVoltage", YK_ANALOG_TEXT("DC Voltage"), 7},
    {"DCCurrent", YK_ANALOG_TEXT("DC Current"), 8},
    {"waterPressure", YK_ANALOG_TEXT("Water Pressure"), 9},
    {"pressureTransmitter", YK_ANALOG_TEXT("Pressure Transmitter"), 10},
    {"flowTransmitter", YK_ANALOG_TEXT("Flow Transmitter"), 11},
    {"waterLeakage", YK_ANALOG_TEXT("Water Leakage"), 12},
    {"intergratedTemperatureDetector", YK_ANALOG_TEXT("Integrated Temperature Detector"), 13},
    {"isolationTemperatureDetector", YK_ANALOG_TEXT("Isolation Temperature Detector"), 14},
    {"residualChlorine", YK_ANALOG_TEXT("Residual Chlorine"), 15},
    {"others", YK_ANALOG_TEXT("Custom"), 255},
};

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

// The reading's fields after the size word, as the panel lays them out.
constexpr size_t kAbsTime = 4;
constexpr size_t kName = 8;
constexpr size_t kSensorType = 41;
constexpr size_t kAlarmType = 42;
constexpr size_t kAlarmMode = 43;
constexpr size_t kValue = 44;

}  // namespace

std::vector<SAnalogOption> AnalogRealDataRules::SensorTypes(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kSensorTypes);
}

std::vector<SAnalogOption> AnalogRealDataRules::AlarmTypes(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kAlarmTypes);
}

std::vector<SAnalogOption> AnalogRealDataRules::AlarmModes(const std::vector<std::string>& tokens) {
    std::vector<SAnalogOption> options;
    for (const std::string& token : tokens) {
        if (token.size() != 4) {
            continue;
        }
        int value = 0;
        bool known = true;
        for (const char limit : token) {
            known = known && (limit == 'H' || limit == 'L');
            value = value * 2 + (limit == 'H' ? 1 : 0);
        }
        if (known) {
            options.push_back({QString::fromStdString(token), value});
        }
    }
    return options;
}

SAnalogReading AnalogRealDataRules::Reading(const NET_DVR_SENSOR_ALARM& record) {
    static_assert(sizeof(record) >= kValue + sizeof(float), "the reading ends past its value");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    SAnalogReading reading;
    uint32_t absTime = 0;
    std::memcpy(&absTime, bytes + kAbsTime, sizeof(absTime));
    reading.absTime = QString::number(absTime);
    const char* name = reinterpret_cast<const char*>(bytes + kName);
    reading.name = QString::fromLatin1(name, static_cast<int>(qstrnlen(name, kNameBytes)));
    reading.sensorType = bytes[kSensorType];
    reading.alarmType = bytes[kAlarmType];
    reading.alarmMode = bytes[kAlarmMode];
    float value = 0;
    std::memcpy(&value, bytes + kValue, sizeof(value));
    reading.value = QString::number(static_cast<double>(value), 'f', 2);
    return reading;
}

}  // namespace YKConfig
