#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_SAFETYCABINPERSONSIGABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_SAFETYCABINPERSONSIGABILITY_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The person signal of a safety cabin: sensor kinds, sensitivity and times.
class SafetyCabinPersonSigAbility : public CBaseCapability {
public:
    explicit SafetyCabinPersonSigAbility(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement sensorType;
    MinMaxAttributeElement sensorSensitivity;
    MinMaxAttributeElement devUseTimeOut;
    MinMaxAttributeElement curtainDelayTime;
    MinMaxAttributeElement curtainResponseTime;
};

}  // namespace YKConfig

#endif
