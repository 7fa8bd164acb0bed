#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSIRENCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSIRENCONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The siren parameters and the events that switch a siren on and off.
class AlarmSirenConfig : public CBaseCapability {
public:
    explicit AlarmSirenConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    MinMaxAttributeElement outputDelay;
    bool sirenName = false;
    OptElement overallEventTriggerSirenOn;
    OptElement overallEventTriggerSirenOff;
    OptElement subsystemEventTriggerSirenOn;
    OptElement subsystemEventTriggerSirenOff;
};

}  // namespace YKConfig

#endif
