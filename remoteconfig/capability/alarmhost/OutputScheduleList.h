#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULELIST_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULELIST_H

#include "CBaseCapability.h"
#include "OutputSchedule.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The schedules of an output schedule rule: how many, and one entry that
// stands for all of them.
class OutputScheduleList : public CBaseCapability {
public:
    explicit OutputScheduleList(const std::string& xml = std::string());

    // xml: markup under a top element named OutputScheduleList; under one of
    // another name nothing is read. An empty text changes nothing.
    void Parse(const std::string& xml);

    unsigned int scheduleNum = 0;
    YKConfig::OutputSchedule OutputSchedule;
};

}  // namespace YKConfig

#endif
