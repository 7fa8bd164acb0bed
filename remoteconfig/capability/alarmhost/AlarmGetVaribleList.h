#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGETVARIBLELIST_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGETVARIBLELIST_H

#include "AlarmVariableChannel.h"
#include "AlarmVariableConfig.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The variable list: the channel kinds variables come from, and the variables.
class AlarmGetVaribleList : public CBaseCapability {
public:
    explicit AlarmGetVaribleList(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    YKConfig::AlarmLocalSensor LocalSensorChannel;
    YKConfig::AlarmLocalSwitch LocalSwitchChannel;
    YKConfig::AlarmRs485 RS485Channel;
    YKConfig::AlarmVariableConfig AlarmVariableConfig;
};

}  // namespace YKConfig

#endif
