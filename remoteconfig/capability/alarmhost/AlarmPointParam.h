#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPOINTPARAM_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPOINTPARAM_H

#include "AlarmFlagAbilities.h"
#include "AlarmSensorPoint.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The parameters of a point, as a sensor point or a switch point.
class AlarmPointParam : public CBaseCapability {
public:
    explicit AlarmPointParam(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enable = false;
    YKConfig::AlarmSensorPoint SensorPoint;
    YKConfig::AlarmSwitchPoint SwitchPoint;
};

}  // namespace YKConfig

#endif
