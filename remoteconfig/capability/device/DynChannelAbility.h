#ifndef YK_CONFIG_CAPABILITY_DYNCHANNELABILITY_H
#define YK_CONFIG_CAPABILITY_DYNCHANNELABILITY_H

// What one IP channel of a recorder offers (root DynChannelAbility): network
// interface selection, the upgrade modes of the camera behind it and its
// recording status functions. The device window lists the channels whose
// NICSelect is true; the schedule page shows the offline-recording switch by
// supportOffLineRecord, the maintenance page the camera upgrade by
// ipcUpgradeAbility.

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The device writes the element so, and the class is named after it.
class chanNICConfig : public CBaseCapability {
public:
    explicit chanNICConfig(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool NICSelect = false;
    OptElement NICType;
};

// Each flag is whether its text is "true", and counts whatever it says.
class IPCUpgradeAbility : public CBaseCapability {
public:
    explicit IPCUpgradeAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supportChannelMode = false;
    bool supportStreamIDMode = false;
};

class ChannelRecordStatus : public CBaseCapability {
public:
    explicit ChannelRecordStatus(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement recordStatus;
    bool supportValid = false;
    bool supportChannel = false;
    bool supportRelatedHD = false;
    bool supportOffLineRecord = false;
};

class DynChannelAbility : public CBaseCapability {
public:
    explicit DynChannelAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int channelNO = -1;
    ::KELO_CORE_NS::chanNICConfig chanNICConfig;
    IPCUpgradeAbility ipcUpgradeAbility;
    ChannelRecordStatus channelRecordStatus;
};

}  // namespace KELO_CORE_NS

#endif
