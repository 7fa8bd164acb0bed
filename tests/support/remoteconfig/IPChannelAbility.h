#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_IPCHANNELABILITY_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_IPCHANNELABILITY_H

#include <string>

#include "DynChannelAbility.h"

namespace kelotest {

// The ability of channel `channel` as the device's document states it: the
// camera upgrade, the record states and, when asked, a NIC choice.
inline YKConfig::DynChannelAbility IPChannelAbility(int channel, bool nicSelect = false) {
    const std::string xml = "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel) +
                            "</channelNO><chanNICConfig><NICSelect>" + (nicSelect ? "true" : "false") +
                            "</NICSelect></chanNICConfig><IPCUpgradeAbility><supportChannelMode>true"
                            "</supportChannelMode></IPCUpgradeAbility><ChannelRecordStatus><recordStatus "
                            "opt=\"recording,notRecording\"/></ChannelRecordStatus></DynChannelAbility>";
    return YKConfig::DynChannelAbility(xml);
}

}  // namespace kelotest

#endif
