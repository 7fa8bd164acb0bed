#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSAUTO_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSAUTO_H

#include "CBaseCapability.h"
#include "LEDBrightnessStep.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// An LED screen's brightness by time segments.
class LEDBrightnessAuto : public CBaseCapability {
public:
    explicit LEDBrightnessAuto(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::LEDBrightnessStep BrightnessStep;
};

}  // namespace YKConfig

#endif
