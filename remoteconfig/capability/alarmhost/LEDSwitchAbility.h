#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDSWITCHABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDSWITCHABILITY_H

#include "CBaseCapability.h"
#include "LEDSwitchAutoAbility.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Switching an LED screen on and off, by hand or at set times.
class LEDSwitchAbility : public CBaseCapability {
public:
    explicit LEDSwitchAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool manual = false;
    YKConfig::LEDSwitchAutoAbility Auto;
};

}  // namespace YKConfig

#endif
