#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORJOINTCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORJOINTCONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// What a sensor alarm can switch: alarm outputs and sirens.
class AlarmSensorJointConfig : public CBaseCapability {
public:
    explicit AlarmSensorJointConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    OptElement sensorJointAlarmout;
    OptElement sensorJointSiren;
    OptElement sensorAlarmTypeJointAlarmOut;
    OptElement sensorAlarmTypeJointSiren;
};

}  // namespace YKConfig

#endif
