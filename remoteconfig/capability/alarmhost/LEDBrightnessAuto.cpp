#include "LEDBrightnessAuto.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDBrightnessAuto::LEDBrightnessAuto(const std::string& xml) { Parse(xml); }

void LEDBrightnessAuto::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "BrightnessStep", BrightnessStep);
}

}  // namespace YKConfig
