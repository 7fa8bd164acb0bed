/*
 * Reads a panel's point capability; the point parameters go into a nested AlarmPointParam, which
 * in turn holds a sensor point and a switch point.
 */
#include "AlarmPointConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmPointConfig::AlarmPointConfig(const std::string& xml) { Parse(xml); }

void AlarmPointConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enable", enable);
    ReadNestedChildOf(*this, reader, "pointNo", pointNo);
    // A flag only; no description text is kept.
    ReadChildOf(*this, reader, "pointDescribe", pointDescribe);
    ReadChildOptionsOf(*this, reader, "pointType", pointType);
    ReadNestedChildOf(*this, reader, "PointParam", PointParam);
}

}  // namespace YKConfig
