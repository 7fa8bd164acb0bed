#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSOR_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSOR_H

#include "AlarmFlagAbilities.h"
#include "AlarmGetSensorValue.h"
#include "AlarmSensorConfig.h"
#include "AlarmSensorJointConfig.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A panel's analog sensors: parameters, value query, uploads and linkage.
class AlarmSensor : public CBaseCapability {
public:
    explicit AlarmSensor(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmSensorConfig SensorConfig;
    YKConfig::AlarmSensorValueUpload SensorValueUpload;
    YKConfig::AlarmGetSensorValue GetSensorValue;
    YKConfig::AlarmSensorAlarmUpload SensorAlarmUpload;
    YKConfig::AlarmSensorJointConfig SensorJointConfig;
};

}  // namespace YKConfig

#endif
