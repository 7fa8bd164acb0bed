#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPHONECENTERPARAMETER_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPHONECENTERPARAMETER_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The phone centre of dial reporting: number, redial, delay, transmission
// mode and receiver identity.
class AlarmPhoneCenterParameter : public CBaseCapability {
public:
    explicit AlarmPhoneCenterParameter(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElement centerPhoneNumberLength;
    OptElement centerPhoneNumber;
    MinMaxAttributeElement repeatCall;
    MinMaxAttributeElement dialDelay;
    OptElement pstnTransMode;
    OptElement receiveID;
    MinMaxAttributeElement receiveIDLength;
};

}  // namespace YKConfig

#endif
