#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMZONECONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMZONECONFIG_H

#include "AttrubiteElement.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The zone parameters a panel lets the zone dialog set.
class AlarmZoneConfig : public CBaseCapability {
public:
    explicit AlarmZoneConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    bool delayInParam = false;
    OptElement detectorType;
    OptElement zoneType;
    bool uploadAlarmRecoveryReport = false;
    OptElement zoneDelayTime;
    OptElement sensitivity;
    bool arrayBypass = false;
    AttrubiteElement moduleStatusAttri;
    OptElement moduleStatusOpt;
    MinMaxAttributeElement moduleAddress;
    OptElement moduleType;
    AttrubiteElement zoneNoAttri;
    OptElement zoneNoOpt;
    AttrubiteElement subsystemNo;
};

}  // namespace YKConfig

#endif
