#ifndef YK_CONFIG_CAPABILITY_GETACCESSDEVICECHANNELABILITY_H
#define YK_CONFIG_CAPABILITY_GETACCESSDEVICECHANNELABILITY_H

// Whether a device can activate the IP cameras it connects and check their
// passwords for risk, read below whatever the top-level element is called.
// The channel page adds its "Security" column and "Activation" button by
// supportCheckIPCRiskPwd and enables the button by supportActivateIPC. Each
// flag is 1 or "true" in any letter case, and counts whatever it says.

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

class GetAccessDeviceChannelAbility : public CBaseCapability {
public:
    explicit GetAccessDeviceChannelAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool enable = false;
    bool supportActivateIPC = false;
    bool supportCheckIPCRiskPwd = false;
};

}  // namespace KELO_CORE_NS

#endif
