#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMPART1CONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMPART1CONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Delays, reports, the public subsystem and key switch zones of a subsystem.
class AlarmSubSystemPart1Config : public CBaseCapability {
public:
    explicit AlarmSubSystemPart1Config(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElement enterDelayTime;
    MinMaxAttributeElement exitDelayTime;
    bool hostageReportEnable = false;
    bool keyboardWarmingOfArmDisarmReport = false;
    bool keyboardWarmingOfTestReport = false;
    MinMaxAttributeElement sirenDelayTime;
    unsigned int publicSubSystemNum = 0;
    bool keySwitchZoneArm = false;
    bool keySwitchZoneArmReport = false;
    bool keySwitchZoneDisarm = false;
    bool keySwitchZoneDisarmReport = false;
};

}  // namespace YKConfig

#endif
