#include "AlarmSirenConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSirenConfig::AlarmSirenConfig(const std::string& xml) { Parse(xml); }

void AlarmSirenConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadNestedChildOf(*this, reader, "outputDelay", outputDelay);
    ReadChildOf(*this, reader, "sirenName", sirenName);
    ReadChildOptionsOf(*this, reader, "overallEventTriggerSirenOn", overallEventTriggerSirenOn);
    ReadChildOptionsOf(*this, reader, "overallEventTriggerSirenOff", overallEventTriggerSirenOff);
    ReadChildOptionsOf(*this, reader, "subsystemEventTriggerSirenOn", subsystemEventTriggerSirenOn);
    ReadChildOptionsOf(*this, reader, "subsystemEventTriggerSirenOff", subsystemEventTriggerSirenOff);
}

}  // namespace YKConfig
