#include "LEDBrightnessStep.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDBrightnessStep::LEDBrightnessStep(const std::string& xml) { Parse(xml); }

void LEDBrightnessStep::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "valid", valid);
    ReadChildOf(*this, reader, "timeSegNum", timeSegNum);
}

}  // namespace YKConfig
