#ifndef YK_CONFIG_CAPABILITY_ALARMSENSORNUM_H
#define YK_CONFIG_CAPABILITY_ALARMSENSORNUM_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// An alarm panel's sensor count and the numbering ranges of its local and
// expansion sensors. Capable when any child was read.
class AlarmSensorNum : public CBaseCapability {
public:
    explicit AlarmSensorNum(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    unsigned int totalSensorNum = 0;
    MinMaxAttributeElement localSensorNo;
    MinMaxAttributeElement expandSensorNo;
};

}  // namespace KELO_CORE_NS

#endif
