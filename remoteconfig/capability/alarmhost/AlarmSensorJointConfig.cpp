#include "AlarmSensorJointConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSensorJointConfig::AlarmSensorJointConfig(const std::string& xml) { Parse(xml); }

void AlarmSensorJointConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadChildOptionsOf(*this, reader, "sensorJointAlarmout", sensorJointAlarmout);
    ReadChildOptionsOf(*this, reader, "sensorJointSiren", sensorJointSiren);
    ReadChildOptionsOf(*this, reader, "sensorAlarmTypeJointAlarmOut", sensorAlarmTypeJointAlarmOut);
    ReadChildOptionsOf(*this, reader, "sensorAlarmTypeJointSiren", sensorAlarmTypeJointSiren);
}

}  // namespace YKConfig
