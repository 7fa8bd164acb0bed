#ifndef YK_CONFIG_CAPABILITY_ALARMTRIGGERNUM_H
#define YK_CONFIG_CAPABILITY_ALARMTRIGGERNUM_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The numbering ranges of an alarm panel's local and extension triggers
// (relay outputs). Capable when any child was read.
class AlarmTriggerNum : public CBaseCapability {
public:
    explicit AlarmTriggerNum(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    MinMaxAttributeElement localTriggerNo;
    MinMaxAttributeElement extendTriggerNo;
};

}  // namespace KELO_CORE_NS

#endif
