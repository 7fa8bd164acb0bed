#ifndef YK_CONFIG_CAPABILITY_PIRALARM_H
#define YK_CONFIG_CAPABILITY_PIRALARM_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The passive-infrared alarm of a channel. The program does not read
// alarmTime: there the element neither sets the member nor makes the alarm
// capable.
class PIRAlarm : public CBaseCapability {
public:
    explicit PIRAlarm(const std::string& xml = std::string());

    // xml: the element's own markup; its children are read in order.
    void Parse(const std::string& xml);

    OptElement enabled;
    unsigned int alarmTime = 0;
    OptElement alarmHandleType;
};

}  // namespace KELO_CORE_NS

#endif
