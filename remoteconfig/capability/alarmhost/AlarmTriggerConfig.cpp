#include "AlarmTriggerConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmTriggerConfig::AlarmTriggerConfig(const std::string& xml) { Parse(xml); }

void AlarmTriggerConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enabled", enabled);
    ReadNestedChildOf(*this, reader, "outputDelay", outputDelay);
}

}  // namespace YKConfig
