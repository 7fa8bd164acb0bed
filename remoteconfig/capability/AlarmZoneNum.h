#ifndef YK_CONFIG_CAPABILITY_ALARMZONENUM_H
#define YK_CONFIG_CAPABILITY_ALARMZONENUM_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The numbering ranges of an alarm panel's local and extension zones.
// Capable when any child was read.
class AlarmZoneNum : public CBaseCapability {
public:
    explicit AlarmZoneNum(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    MinMaxAttributeElement localZoneNo;
    MinMaxAttributeElement extendZoneNo;
};

}  // namespace KELO_CORE_NS

#endif
