#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGER_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGER_H

#include "AlarmFlagAbilities.h"
#include "AlarmTriggerConfig.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A panel's triggers (alarm outputs): their parameters and operations.
class AlarmTrigger : public CBaseCapability {
public:
    explicit AlarmTrigger(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmTriggerConfig TriggerConfig;
    YKConfig::AlarmTriggerControl TriggerControl;
    YKConfig::AlarmGetTriggerList GetTriggerList;
};

}  // namespace YKConfig

#endif
