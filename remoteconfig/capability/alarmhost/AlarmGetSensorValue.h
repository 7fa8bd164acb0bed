#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGETSENSORVALUE_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMGETSENSORVALUE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The fields of a sensor value query.
class AlarmGetSensorValue : public CBaseCapability {
public:
    explicit AlarmGetSensorValue(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    bool absTime = false;
    bool sensorName = false;
    bool sensorChannel = false;
    OptElement sensorType;
    OptElement alarmType;
    OptElement alarmMode;
    bool value = false;
};

}  // namespace YKConfig

#endif
