#include "AlarmTrigger.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmTrigger::AlarmTrigger(const std::string& xml) { Parse(xml); }

void AlarmTrigger::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "TriggerConfig", TriggerConfig);
    ReadNestedChildOf(*this, reader, "TriggerControl", TriggerControl);
    ReadNestedChildOf(*this, reader, "GetTriggerList", GetTriggerList);
}

}  // namespace YKConfig
