#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULECFG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULECFG_H

#include "CBaseCapability.h"
#include "OutputScheduleRuleList.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Schedule rules that switch the panel's alarm outputs at set dates and
// times.
class OutputScheduleRuleCfg : public CBaseCapability {
public:
    explicit OutputScheduleRuleCfg(const std::string& xml = std::string());

    // xml: markup under a top element named OutputScheduleRuleCfg; under one of
    // another name nothing is read. An empty text changes nothing.
    void Parse(const std::string& xml);

    YKConfig::OutputScheduleRuleList OutputScheduleRuleList;
};

}  // namespace YKConfig

#endif
