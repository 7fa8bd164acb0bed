#include "AlarmTriggerEventConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmTriggerEventConfig::AlarmTriggerEventConfig(const std::string& xml) { Parse(xml); }

void AlarmTriggerEventConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "supportOverallEvent", supportOverallEvent);
    ReadChildOptionsOf(*this, reader, "supportSubsystemEvent", supportSubsystemEvent);
    ReadChildOf(*this, reader, "overallEventTriggerAlarmoutOn", overallEventTriggerAlarmoutOn);
    ReadChildOf(*this, reader, "overallEventTriggerAlarmoutOff", overallEventTriggerAlarmoutOff);
    ReadChildOf(*this, reader, "subsystemEventTriggerAlarmoutOn", subsystemEventTriggerAlarmoutOn);
    ReadChildOf(*this, reader, "subsystemEventTriggerAlarmoutOff", subsystemEventTriggerAlarmoutOff);
}

}  // namespace YKConfig
