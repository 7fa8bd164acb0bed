#include "LEDSwitchAutoAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDSwitchAutoAbility::LEDSwitchAutoAbility(const std::string& xml) { Parse(xml); }

void LEDSwitchAutoAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "switchTimeNum", switchTimeNum);
    ReadNestedChildOf(*this, reader, "SwitchTime", SwitchTime);
}

}  // namespace YKConfig
