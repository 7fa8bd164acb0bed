#ifndef YK_CONFIG_CAPABILITY_CCDTIMESCHEDULE_H
#define YK_CONFIG_CAPABILITY_CCDTIMESCHEDULE_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// Whether the day/night switch schedule takes a begin and an end time: each
// is true only for the integer 1, and either element reports the schedule as
// present whatever it holds.
class CCDTimeSchedule : public CBaseCapability {
public:
    explicit CCDTimeSchedule(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    bool BeginTime = false;
    bool EndTime = false;
};

}  // namespace KELO_CORE_NS

#endif
