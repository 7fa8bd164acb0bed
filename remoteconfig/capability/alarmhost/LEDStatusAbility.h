#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDSTATUSABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDSTATUSABILITY_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The status an LED screen reports.
class LEDStatusAbility : public CBaseCapability {
public:
    explicit LEDStatusAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement switchState;
    MinMaxAttributeElement brightNess;
};

}  // namespace YKConfig

#endif
