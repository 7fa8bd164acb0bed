#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPOINTCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPOINTCONFIG_H

#include "AlarmPointParam.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A panel's points: numbers, types and point parameters.
class AlarmPointConfig : public CBaseCapability {
public:
    explicit AlarmPointConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enable = false;
    MinMaxAttributeElement pointNo;
    bool pointDescribe = false;
    OptElement pointType;
    YKConfig::AlarmPointParam PointParam;
};

}  // namespace YKConfig

#endif
