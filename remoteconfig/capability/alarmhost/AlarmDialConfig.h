#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMDIALCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMDIALCONFIG_H

#include "AlarmPhoneCenterParameter.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Reporting to the centre by telephone dial-up.
class AlarmDialConfig : public CBaseCapability {
public:
    explicit AlarmDialConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmPhoneCenterParameter PhoneCenterParameter;
    MinMaxAttributeElement reportPeried;
    MinMaxAttributeElement firstReportTime;
    bool reportEnable = false;
};

}  // namespace YKConfig

#endif
