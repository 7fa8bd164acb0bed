#ifndef YK_CONFIG_CAPABILITY_CHANNELENTRY_H
#define YK_CONFIG_CAPABILITY_CHANNELENTRY_H

#include "CBaseCapability.h"
#include "CallHelpAlarm.h"
#include "PIRAlarm.h"
#include "wirelessAlarm.h"

#include <string>

namespace KELO_CORE_NS {

// One channel of the alarm ability document: capable when its number is not
// 0 or one of its alarms is capable.
class channelEntry : public CBaseCapability {
public:
    explicit channelEntry(const std::string& xml = std::string());

    // xml: the entry's own markup (its root name is not compared).
    void Parse(const std::string& xml);

    unsigned int channelID = 0;
    KELO_CORE_NS::PIRAlarm PIRAlarm;
    KELO_CORE_NS::wirelessAlarm wirelessAlarm;
    KELO_CORE_NS::CallHelpAlarm CallHelpAlarm;
};

}  // namespace KELO_CORE_NS

#endif
