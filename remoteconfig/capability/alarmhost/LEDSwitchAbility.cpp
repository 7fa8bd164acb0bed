#include "LEDSwitchAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDSwitchAbility::LEDSwitchAbility(const std::string& xml) { Parse(xml); }

void LEDSwitchAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "manual", manual);
    ReadNestedChildOf(*this, reader, "Auto", Auto);
}

}  // namespace YKConfig
