#ifndef YK_CONFIG_CAPABILITY_DAYNIGHTFILTER_H
#define YK_CONFIG_CAPABILITY_DAYNIGHTFILTER_H

#include "CBaseCapability.h"
#include "RangeElement.h"
#include "SwitchSchedule.h"

#include <string>

namespace KELO_CORE_NS {

// The day/night switching of a channel: the filter types, the switch
// schedule and the alarm inputs that can trigger it. The program's older
// documents have no alarm input trigger; the member keeps its default there.
class DayNightFilter : public CBaseCapability {
public:
    explicit DayNightFilter(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement DayNightFilterType;
    KELO_CORE_NS::SwitchSchedule SwitchSchedule;
    RangeElement AlarmInTrigType;
};

}  // namespace KELO_CORE_NS

#endif
