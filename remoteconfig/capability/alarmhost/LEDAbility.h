#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDABILITY_H

#include "CBaseCapability.h"
#include "LEDBrightnessAbility.h"
#include "LEDContentAbility.h"
#include "LEDScreenAbility.h"
#include "LEDStatusAbility.h"
#include "LEDSwitchAbility.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// An LED screen attached to the panel: its build, content, switching, clock,
// brightness and status.
class LEDAbility : public CBaseCapability {
public:
    explicit LEDAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::LEDScreenAbility LEDScreen;
    YKConfig::LEDContentAbility LEDContent;
    YKConfig::LEDSwitchAbility LEDSwitch;
    bool LEDTimeAdjustment = false;
    YKConfig::LEDBrightnessAbility LEDBrightnessAdjustment;
    YKConfig::LEDStatusAbility LEDStatus;
};

}  // namespace YKConfig

#endif
