#ifndef YK_CONFIG_CAPABILITY_TIMESCHEDULEOPT_H
#define YK_CONFIG_CAPABILITY_TIMESCHEDULEOPT_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The begin and end times the scheduled image processing mode offers.
class TimeScheduleOpt : public CBaseCapability {
public:
    explicit TimeScheduleOpt(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    OptElement beginTime;
    OptElement endTime;
};

}  // namespace KELO_CORE_NS

#endif
