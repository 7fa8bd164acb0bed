#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGATEWAYCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGATEWAYCONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The access-control gateway: delay, name length, enables and lock modes.
class AlarmGatewayConfig : public CBaseCapability {
public:
    explicit AlarmGatewayConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    MinMaxAttributeElement delayTime;
    MinMaxAttributeElement nameLen;
    bool enabledConfig = false;
    bool enabledLocal = false;
    OptElement lockWorkMode;
};

}  // namespace YKConfig

#endif
