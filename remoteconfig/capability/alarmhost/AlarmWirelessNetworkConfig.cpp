#include "AlarmWirelessNetworkConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmWirelessNetworkConfig::AlarmWirelessNetworkConfig(const std::string& xml) { Parse(xml); }

void AlarmWirelessNetworkConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "NetParameter", NetParameter);
    ReadChildOf(*this, reader, "APNName", APNName);
    ReadChildOf(*this, reader, "APNUserName", APNUserName);
    ReadChildOf(*this, reader, "APNPassword", APNPassword);
    ReadNestedChildOf(*this, reader, "reconnectTime", reconnectTime);
    ReadNestedChildOf(*this, reader, "overTime", overTime);
    ReadNestedChildOf(*this, reader, "detectLinkTime", detectLinkTime);
    ReadNestedChildOf(*this, reader, "SIMNumberLength", SIMNumberLength);
    ReadChildOf(*this, reader, "SIMIP", SIMIP);
}

}  // namespace YKConfig
