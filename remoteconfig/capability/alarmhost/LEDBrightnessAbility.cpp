#include "LEDBrightnessAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDBrightnessAbility::LEDBrightnessAbility(const std::string& xml) { Parse(xml); }

void LEDBrightnessAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "manual", manual);
    ReadNestedChildOf(*this, reader, "Auto", Auto);
}

}  // namespace YKConfig
