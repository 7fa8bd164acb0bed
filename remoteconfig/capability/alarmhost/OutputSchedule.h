#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULE_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULE_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// One schedule of an output schedule rule: its time and the states an output
// can be switched to.
class OutputSchedule : public CBaseCapability {
public:
    explicit OutputSchedule(const std::string& xml = std::string());

    // xml: markup under a top element named OutputSchedule; under one of
    // another name nothing is read. An empty text changes nothing.
    void Parse(const std::string& xml);

    bool scheduleTime = false;
    OptElement state;
};

}  // namespace YKConfig

#endif
