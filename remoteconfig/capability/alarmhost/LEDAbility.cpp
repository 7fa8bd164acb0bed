#include "LEDAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDAbility::LEDAbility(const std::string& xml) { Parse(xml); }

void LEDAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "LEDScreen", LEDScreen);
    ReadNestedChildOf(*this, reader, "LEDContent", LEDContent);
    ReadNestedChildOf(*this, reader, "LEDSwitch", LEDSwitch);
    ReadChildOf(*this, reader, "LEDTimeAdjustment", LEDTimeAdjustment);
    ReadNestedChildOf(*this, reader, "LEDBrightnessAdjustment", LEDBrightnessAdjustment);
    ReadNestedChildOf(*this, reader, "LEDStatus", LEDStatus);
}

}  // namespace YKConfig
