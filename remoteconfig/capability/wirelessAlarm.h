#ifndef YK_CONFIG_CAPABILITY_WIRELESSALARM_H
#define YK_CONFIG_CAPABILITY_WIRELESSALARM_H

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The wireless alarms of a channel; the pages number them from 1 to the
// maximum of wirelessAlarmID.
class wirelessAlarm : public CBaseCapability {
public:
    explicit wirelessAlarm(const std::string& xml = std::string());

    // xml: the element's own markup; its children are read in order.
    void Parse(const std::string& xml);

    OptElement enabled;
    MinMaxElement wirelessAlarmID;  // from the attributes min and max only
    OptElement alarmHandleType;
};

}  // namespace KELO_CORE_NS

#endif
