#include "LEDStatusAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDStatusAbility::LEDStatusAbility(const std::string& xml) { Parse(xml); }

void LEDStatusAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "switchState", switchState);
    ReadNestedChildOf(*this, reader, "brightNess", brightNess);
}

}  // namespace YKConfig
