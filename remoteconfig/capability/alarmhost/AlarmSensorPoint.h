#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORPOINT_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSENSORPOINT_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElementF.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The parameters of a sensor point: measuring range and alarm limits.
class AlarmSensorPoint : public CBaseCapability {
public:
    explicit AlarmSensorPoint(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElementF measureHigh;
    MinMaxAttributeElementF measureLow;
    OptElement alarmMode;
    MinMaxAttributeElementF alarmLimitValue1;
    MinMaxAttributeElementF alarmLimitValue2;
    MinMaxAttributeElementF alarmLimitValue3;
    MinMaxAttributeElementF alarmLimitValue4;
    bool osd = false;
    MinMaxAttributeElementF sensitive;
};

}  // namespace YKConfig

#endif
