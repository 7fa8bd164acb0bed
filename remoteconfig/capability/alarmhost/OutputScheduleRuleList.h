#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULELIST_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_OUTPUTSCHEDULERULELIST_H

#include "CBaseCapability.h"
#include "OutputScheduleRule.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The output schedule rules: how many, and one entry that stands for all
// of them.
class OutputScheduleRuleList : public CBaseCapability {
public:
    explicit OutputScheduleRuleList(const std::string& xml = std::string());

    // xml: markup under a top element named OutputScheduleRuleList; under one of
    // another name nothing is read. An empty text changes nothing.
    void Parse(const std::string& xml);

    unsigned int ruleNum = 0;
    YKConfig::OutputScheduleRule OutputScheduleRule;
};

}  // namespace YKConfig

#endif
