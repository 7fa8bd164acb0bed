/*
 * Turns the XML of a sensor query capability into flags and option elements, one field per named
 * child.
 */
#include "AlarmGetSensorValue.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmGetSensorValue::AlarmGetSensorValue(const std::string& xml) { Parse(xml); }

void AlarmGetSensorValue::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOf(*this, reader, "absTime", absTime);
    ReadChildOf(*this, reader, "sensorName", sensorName);
    ReadChildOf(*this, reader, "sensorChannel", sensorChannel);
    ReadChildOptionsOf(*this, reader, "sensorType", sensorType);
    ReadChildOptionsOf(*this, reader, "alarmType", alarmType);
    ReadChildOptionsOf(*this, reader, "alarmMode", alarmMode);
    // The field is a bool like sensorName, so this is a yes-or-no answer and no measured number is
    // kept.
    ReadChildOf(*this, reader, "value", value);
}

}  // namespace YKConfig
