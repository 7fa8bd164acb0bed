#ifndef YK_CONFIG_CAPABILITY_CALLHELPALARM_H
#define YK_CONFIG_CAPABILITY_CALLHELPALARM_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The call-help (emergency) alarm of a channel.
class CallHelpAlarm : public CBaseCapability {
public:
    explicit CallHelpAlarm(const std::string& xml = std::string());

    // xml: a CallHelpAlarm element; under another root nothing is found.
    void Parse(const std::string& xml);

    OptElement enabled;
    OptElement alarmHandleType;
};

}  // namespace KELO_CORE_NS

#endif
