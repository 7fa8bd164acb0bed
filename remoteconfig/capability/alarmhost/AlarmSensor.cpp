#include "AlarmSensor.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSensor::AlarmSensor(const std::string& xml) { Parse(xml); }

void AlarmSensor::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "SensorConfig", SensorConfig);
    ReadNestedChildOf(*this, reader, "SensorValueUpload", SensorValueUpload);
    ReadNestedChildOf(*this, reader, "GetSensorValue", GetSensorValue);
    ReadNestedChildOf(*this, reader, "SensorAlarmUpload", SensorAlarmUpload);
    ReadNestedChildOf(*this, reader, "SensorJointConfig", SensorJointConfig);
}

}  // namespace YKConfig
