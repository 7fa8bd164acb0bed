#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSABILITY_H

#include "CBaseCapability.h"
#include "LEDBrightnessAuto.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// An LED screen's brightness, by hand or by time segments.
class LEDBrightnessAbility : public CBaseCapability {
public:
    explicit LEDBrightnessAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool manual = false;
    YKConfig::LEDBrightnessAuto Auto;
};

}  // namespace YKConfig

#endif
