#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPROCESSFAULTCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPROCESSFAULTCONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Fault processing: the fault types checked and what a fault lights or sounds.
class AlarmProcessFaultConfig : public CBaseCapability {
public:
    explicit AlarmProcessFaultConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement supportFaultType;
    bool checkFault = false;
    bool overallFaultJointLED = false;
    bool overallFaultJointSound = false;
    bool subsystemFaultJointLED = false;
    bool subsystemFaultJointSound = false;
    bool faultJointFaultLight = false;
};

}  // namespace YKConfig

#endif
