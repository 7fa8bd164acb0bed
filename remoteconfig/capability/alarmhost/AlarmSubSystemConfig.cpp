#include "AlarmSubSystemConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSubSystemConfig::AlarmSubSystemConfig(const std::string& xml) { Parse(xml); }

void AlarmSubSystemConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "Part1Config", Part1Config);
    ReadNestedChildOf(*this, reader, "Part2Config", Part2Config);
}

}  // namespace YKConfig
