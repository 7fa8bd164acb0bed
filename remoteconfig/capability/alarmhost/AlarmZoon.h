#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMZOON_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMZOON_H

#include "AlarmFlagAbilities.h"
#include "AlarmZoneConfig.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A panel's zones: their parameters and the zone operations it offers.
class AlarmZoon : public CBaseCapability {
public:
    explicit AlarmZoon(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmZoneConfig ZoneConfig;
    YKConfig::AlarmGetZoneList GetZoneList;
    YKConfig::AlarmZoneArmDisarm ZoneArmDisarm;
    YKConfig::AlarmZoneGroupBypass ZoneGroupBypass;
};

}  // namespace YKConfig

#endif
