/*
 * Reads point parameters as a flag and two nested capabilities, one for each kind of point.
 */
#include "AlarmPointParam.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmPointParam::AlarmPointParam(const std::string& xml) { Parse(xml); }

void AlarmPointParam::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enable", enable);
    // Both kinds are looked for, whatever enable says.
    ReadNestedChildOf(*this, reader, "SensorPoint", SensorPoint);
    ReadNestedChildOf(*this, reader, "SwitchPoint", SwitchPoint);
}

}  // namespace YKConfig
