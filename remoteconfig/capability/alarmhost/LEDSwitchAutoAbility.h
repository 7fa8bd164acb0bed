#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDSWITCHAUTOABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDSWITCHAUTOABILITY_H

#include "CBaseCapability.h"
#include "LEDAutoSwitchTime.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Switching an LED screen at set times: how many, and the fields of each
// (one entry stands for all of them).
class LEDSwitchAutoAbility : public CBaseCapability {
public:
    explicit LEDSwitchAutoAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    unsigned int switchTimeNum = 0;
    YKConfig::LEDAutoSwitchTime SwitchTime;
};

}  // namespace YKConfig

#endif
