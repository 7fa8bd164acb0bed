#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMNETWORKCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMNETWORKCONFIG_H

#include "AlarmNetParameter.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Reporting over the wired network: its centre.
class AlarmNetworkConfig : public CBaseCapability {
public:
    explicit AlarmNetworkConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmNetParameter NetParameter;
};

}  // namespace YKConfig

#endif
