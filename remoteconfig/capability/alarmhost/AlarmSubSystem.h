#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEM_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEM_H

#include "AlarmFlagAbilities.h"
#include "AlarmSubSystemConfig.h"
#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A panel's subsystems (partitions): their numbers, arm types, parameters and operations.
class AlarmSubSystem : public CBaseCapability {
public:
    explicit AlarmSubSystem(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement subSystemNo;
    YKConfig::AlarmSubSystemConfig SubSystemConfig;
    OptElement subSystemArmType;
    YKConfig::AlarmSubSystemDisarm SubSystemDisarm;
    YKConfig::AlarmSubSystemClearAlarm SubSystemClearAlarm;
    YKConfig::AlarmSubSystemCloseWarming SubSystemCloseWarning;
    YKConfig::AlarmSubSystemGroupBypass SubSystemGroupBypass;
};

}  // namespace YKConfig

#endif
