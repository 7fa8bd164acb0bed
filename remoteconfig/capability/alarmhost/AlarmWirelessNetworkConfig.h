#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMWIRELESSNETWORKCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMWIRELESSNETWORKCONFIG_H

#include "AlarmNetParameter.h"
#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// Reporting over the mobile data link: its centre, access point and SIM card.
class AlarmWirelessNetworkConfig : public CBaseCapability {
public:
    explicit AlarmWirelessNetworkConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmNetParameter NetParameter;
    bool APNName = false;
    bool APNUserName = false;
    bool APNPassword = false;
    MinMaxAttributeElement reconnectTime;
    MinMaxAttributeElement overTime;
    MinMaxAttributeElement detectLinkTime;
    MinMaxAttributeElement SIMNumberLength;
    bool SIMIP = false;
};

}  // namespace YKConfig

#endif
