#include "LEDAutoSwitchTime.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDAutoSwitchTime::LEDAutoSwitchTime(const std::string& xml) { Parse(xml); }

void LEDAutoSwitchTime::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "valid", valid);
    ReadChildOf(*this, reader, "onTime", onTime);
    ReadChildOf(*this, reader, "offTime", offTime);
}

}  // namespace YKConfig
