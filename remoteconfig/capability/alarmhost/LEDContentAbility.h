#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_LEDCONTENTABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_LEDCONTENTABILITY_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// What an LED screen shows: length, action, speed and stay time.
class LEDContentAbility : public CBaseCapability {
public:
    explicit LEDContentAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElement contentLength;
    OptElement contentAct;
    MinMaxAttributeElement contentSpeed;
    MinMaxAttributeElementF contentStayTime;
};

}  // namespace YKConfig

#endif
