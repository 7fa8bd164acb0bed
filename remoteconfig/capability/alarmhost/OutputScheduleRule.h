#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULE_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULE_H

#include "CBaseCapability.h"
#include "OutputScheduleList.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// An output schedule rule: enable, date and its schedules.
class OutputScheduleRule : public CBaseCapability {
public:
    explicit OutputScheduleRule(const std::string& xml = std::string());

    // xml: markup under a top element named OutputScheduleRule; under one of
    // another name nothing is read. An empty text changes nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    bool scheduleDate = false;
    YKConfig::OutputScheduleList OutputScheduleList;
};

}  // namespace YKConfig

#endif
