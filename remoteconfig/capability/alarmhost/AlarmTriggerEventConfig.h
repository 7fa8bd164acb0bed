#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGEREVENTCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGEREVENTCONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The panel-wide and subsystem events that switch alarm outputs on and off.
class AlarmTriggerEventConfig : public CBaseCapability {
public:
    explicit AlarmTriggerEventConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement supportOverallEvent;
    OptElement supportSubsystemEvent;
    bool overallEventTriggerAlarmoutOn = false;
    bool overallEventTriggerAlarmoutOff = false;
    bool subsystemEventTriggerAlarmoutOn = false;
    bool subsystemEventTriggerAlarmoutOff = false;
};

}  // namespace YKConfig

#endif
