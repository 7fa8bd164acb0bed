/*
 * Reads an access gateway's capability from XML into flags, two min-max elements and the lock mode
 * options, using child names equal to the field names.
 */
#include "AlarmGatewayConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmGatewayConfig::AlarmGatewayConfig(const std::string& xml) { Parse(xml); }

void AlarmGatewayConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadNestedChildOf(*this, reader, "delayTime", delayTime);
    ReadNestedChildOf(*this, reader, "nameLen", nameLen);
    // enabledConfig and enabledLocal are read whatever enabled says; no flag gates another here.
    ReadChildOf(*this, reader, "enabledConfig", enabledConfig);
    ReadChildOf(*this, reader, "enabledLocal", enabledLocal);
    ReadChildOptionsOf(*this, reader, "lockWorkMode", lockWorkMode);
}

}  // namespace YKConfig
