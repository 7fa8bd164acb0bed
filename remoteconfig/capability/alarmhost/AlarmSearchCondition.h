#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHCONDITION_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHCONDITION_H

#include "AlarmRs485Chan.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The conditions a history data search may carry.
class AlarmSearchCondition : public CBaseCapability {
public:
    explicit AlarmSearchCondition(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    OptElement majorType;
    OptElement minorType;
    bool startTime = false;
    bool stopTime = false;
    OptElement chanType;
    MinMaxAttributeElement sensorChan;
    YKConfig::AlarmRs485Chan RS485Chan;
    MinMaxAttributeElement variableNo;
    MinMaxAttributeElement pointNo;
};

}  // namespace YKConfig

#endif
