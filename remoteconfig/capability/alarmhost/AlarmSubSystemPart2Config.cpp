#include "AlarmSubSystemPart2Config.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmSubSystemPart2Config::AlarmSubSystemPart2Config(const std::string& xml) { Parse(xml); }

void AlarmSubSystemPart2Config::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "armTime", armTime);
    ReadNestedChildOf(*this, reader, "alarmInAdvance", alarmInAdvance);
    ReadChildOf(*this, reader, "jointZone", jointZone);
    ReadChildOf(*this, reader, "jointKeyboard", jointKeyboard);
    ReadChildOf(*this, reader, "jointOperaterUser", jointOperaterUser);
}

}  // namespace YKConfig
