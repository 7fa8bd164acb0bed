#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGERCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMTRIGGERCONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The trigger parameters a panel lets the operator set.
class AlarmTriggerConfig : public CBaseCapability {
public:
    explicit AlarmTriggerConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    MinMaxAttributeElement outputDelay;
};

}  // namespace YKConfig

#endif
