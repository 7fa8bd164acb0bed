#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORCONFIG_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The sensor parameters: name length, types, measuring range and alarm limits.
// The panel writes osd before sensitive, though sensitive is declared first.
class AlarmSensorConfig : public CBaseCapability {
public:
    explicit AlarmSensorConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    MinMaxAttributeElement sensorNameLength;
    bool enabledSensor = false;
    bool normalWork = false;
    OptElement alarmMode;
    OptElement sensorType;
    double measureHighMin = 0.0;
    double measureHighMax = 0.0;
    double measureLowMin = 0.0;
    double measureLowMax = 0.0;
    MinMaxAttributeElementF alarmLimitValue1;
    MinMaxAttributeElementF alarmLimitValue2;
    MinMaxAttributeElementF alarmLimitValue3;
    MinMaxAttributeElementF alarmLimitValue4;
    MinMaxAttributeElementF sensitive;
    bool osd = false;
    OptElement sensorStandard;
};

}  // namespace YKConfig

#endif
