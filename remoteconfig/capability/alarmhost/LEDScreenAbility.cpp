#include "LEDScreenAbility.h"

#include "CapabilityRead.h"

namespace YKConfig {

LEDScreenAbility::LEDScreenAbility(const std::string& xml) { Parse(xml); }

void LEDScreenAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "nameLength", nameLength);
    ReadChildOptionsOf(*this, reader, "alarmInfo", alarmInfo);
    ReadChildOptionsOf(*this, reader, "color", color);
    ReadChildOptionsOf(*this, reader, "dataPolarity", dataPolarity);
    ReadChildOptionsOf(*this, reader, "OEPolarity", OEPolarity);
    ReadChildOptionsOf(*this, reader, "scanMode", scanMode);
    ReadNestedChildOf(*this, reader, "width", width);
    ReadNestedChildOf(*this, reader, "height", height);
}

}  // namespace YKConfig
