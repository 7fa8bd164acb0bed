#include "AlarmSensorConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSensorConfig::AlarmSensorConfig(const std::string& xml) { Parse(xml); }

void AlarmSensorConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadNestedChildOf(*this, reader, "sensorNameLength", sensorNameLength);
    ReadChildOf(*this, reader, "enabledSensor", enabledSensor);
    ReadChildOf(*this, reader, "normalWork", normalWork);
    ReadChildOptionsOf(*this, reader, "alarmMode", alarmMode);
    ReadChildOptionsOf(*this, reader, "sensorType", sensorType);
    ReadChildDoublePairOf(*this, reader, "measureHigh", measureHighMin, measureHighMax);
    ReadChildDoublePairOf(*this, reader, "measureLow", measureLowMin, measureLowMax);
    ReadNestedChildOf(*this, reader, "alarmLimitValue1", alarmLimitValue1);
    ReadNestedChildOf(*this, reader, "alarmLimitValue2", alarmLimitValue2);
    ReadNestedChildOf(*this, reader, "alarmLimitValue3", alarmLimitValue3);
    ReadNestedChildOf(*this, reader, "alarmLimitValue4", alarmLimitValue4);
    ReadChildOf(*this, reader, "osd", osd);
    ReadNestedChildOf(*this, reader, "sensitive", sensitive);
    ReadChildOptionsOf(*this, reader, "sensorStandard", sensorStandard);
}

}  // namespace YKConfig
