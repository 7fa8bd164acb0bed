#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDSCREENABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDSCREENABILITY_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The build of an LED screen: name, colours, polarities, scan mode and size.
class LEDScreenAbility : public CBaseCapability {
public:
    explicit LEDScreenAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElement nameLength;
    OptElement alarmInfo;
    OptElement color;
    OptElement dataPolarity;
    OptElement OEPolarity;
    OptElement scanMode;
    MinMaxAttributeElement width;
    MinMaxAttributeElement height;
};

}  // namespace YKConfig

#endif
