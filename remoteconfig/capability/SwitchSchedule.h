#ifndef YK_CONFIG_CAPABILITY_SWITCHSCHEDULE_H
#define YK_CONFIG_CAPABILITY_SWITCHSCHEDULE_H

#include "CBaseCapability.h"
#include "CCDTimeSchedule.h"
#include "MinMaxOrRangeElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// When the day/night filter switches: the switch, the sensitivities of both
// directions, the delays and the time schedule. The program's older
// documents have no single filter level and no time schedule; those members
// keep their defaults there.
class SwitchSchedule : public CBaseCapability {
public:
    explicit SwitchSchedule(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement SwitchScheduleEnabled;
    RangeElement DayToNightFilterLevel;
    RangeElement NightToDayFilterLevel;
    RangeElement DayNightFilterLevel;
    MinMaxOrRangeElement DayNightFilterTime;
    MinMaxOrRangeElement NightDayFilterTime;
    KELO_CORE_NS::CCDTimeSchedule TimeSchedule;
};

}  // namespace KELO_CORE_NS

#endif
