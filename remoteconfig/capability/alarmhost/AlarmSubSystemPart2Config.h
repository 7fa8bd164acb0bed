#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMPART2CONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMPART2CONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Arm time, early alarm and the links of a subsystem.
class AlarmSubSystemPart2Config : public CBaseCapability {
public:
    explicit AlarmSubSystemPart2Config(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool armTime = false;
    MinMaxAttributeElement alarmInAdvance;
    bool jointZone = false;
    bool jointKeyboard = false;
    bool jointOperaterUser = false;
};

}  // namespace YKConfig

#endif
