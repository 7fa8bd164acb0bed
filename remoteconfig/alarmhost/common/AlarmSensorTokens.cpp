/*
 * Maps the words of a capability document to the panel's sensor types and alarm modes. The type
 * table is written out; the mode table is computed by the same word reader that callers can use on
 * a single word, so the two cannot disagree. Both tables are built once, on first use, and live
 * until the program ends.
 */
#include "common/AlarmSensorTokens.h"

namespace YKConfig {

const std::map<std::string, tagSENSOR_TYPE>& SensorTypeTokens() {
    // clang-format off
    static const std::map<std::string, tagSENSOR_TYPE> tokens = {
        {"none", SENSOR_TYPE_NONE},
        {"temperature", SENSOR_TYPE_TEMPERATURE},
        {"humidity", SENSOR_TYPE_HUMIDITY},
        {"windspeed", SENSOR_TYPE_WIND_SPEED},
        {"gas", SENSOR_TYPE_GAS},
        {"ACVoltage", SENSOR_TYPE_AC_VOLTAGE},
        {"ACCurrent", SENSOR_TYPE_AC_CURRENT},
        {"DCVoltage", SENSOR_TYPE_DC_VOLTAGE},
        {"DCCurrent", SENSOR_TYPE_DC_CURRENT},
        {"waterPressure", SENSOR_TYPE_WATER_PRESSURE},
        {"pressureTransmitter", SENSOR_TYPE_PRESSURE_TRANSMITTER},
        {"flowTransmitter", SENSOR_TYPE_FLOW_TRANSMITTER},
        {"waterLeakage", SENSOR_TYPE_WATER_LEAKAGE},
        {"intergratedTemperatureDetector", SENSOR_TYPE_INTEGRATED_TEMPERATURE},
        {"isolationTemperatureDetector", SENSOR_TYPE_ISOLATION_TEMPERATURE},
        {"residualChlorine", SENSOR_TYPE_RESIDUAL_CHLORINE},
        // The panel marks "other" with the byte's highest value.
        {"others", SENSOR_TYPE_UNDEFINED},
    };
    // clang-format on
    return tokens;
}

int SensorAlarmModeValue(const std::string& token) {
    if (token.size() != 4) {
        return -1;
    }
    int value = 0;
    for (const char limit : token) {
        // Case counts: "hhll" gives -1 as surely as "HHX1" does.
        if (limit != 'H' && limit != 'L') {
            return -1;
        }
        // "HHLL" runs through 1, 3, 6 and 12; "HLLL" ends at 8.
        value = value * 2 + (limit == 'H' ? 1 : 0);
    }
    return value;
}

const std::map<std::string, EnumSensorAlarmMode>& SensorAlarmModeTokens() {
    static const std::map<std::string, EnumSensorAlarmMode> tokens = [] {
        std::map<std::string, EnumSensorAlarmMode> known;
        for (const char* token : {"HHHH", "HHHL", "HHLL", "HLLL", "LLLL"}) {
            // Each word listed is four of the two letters, so -1 never reaches the cast.
            known.emplace(token, static_cast<EnumSensorAlarmMode>(SensorAlarmModeValue(token)));
        }
        return known;
    }();
    return tokens;
}

}  // namespace YKConfig
