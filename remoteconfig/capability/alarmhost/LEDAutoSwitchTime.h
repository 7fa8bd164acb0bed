#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDAUTOSWITCHTIME_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDAUTOSWITCHTIME_H

#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The fields of one on/off time of an LED screen.
class LEDAutoSwitchTime : public CBaseCapability {
public:
    explicit LEDAutoSwitchTime(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool valid = false;
    bool onTime = false;
    bool offTime = false;
};

}  // namespace YKConfig

#endif
