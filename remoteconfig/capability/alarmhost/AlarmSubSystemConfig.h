#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSUBSYSTEMCONFIG_H

#include "AlarmSubSystemPart1Config.h"
#include "AlarmSubSystemPart2Config.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The subsystem parameters, in the panel's two parts.
class AlarmSubSystemConfig : public CBaseCapability {
public:
    explicit AlarmSubSystemConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmSubSystemPart1Config Part1Config;
    YKConfig::AlarmSubSystemPart2Config Part2Config;
};

}  // namespace YKConfig

#endif
