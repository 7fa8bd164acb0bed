#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSSTEP_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDBRIGHTNESSSTEP_H

#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The time segments of an LED screen's brightness.
class LEDBrightnessStep : public CBaseCapability {
public:
    explicit LEDBrightnessStep(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool valid = false;
    unsigned int timeSegNum = 0;
};

}  // namespace YKConfig

#endif
