#include "AlarmZoon.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmZoon::AlarmZoon(const std::string& xml) { Parse(xml); }

void AlarmZoon::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadNestedChildOf(*this, reader, "ZoneConfig", ZoneConfig);
    ReadNestedChildOf(*this, reader, "GetZoneList", GetZoneList);
    ReadNestedChildOf(*this, reader, "ZoneArmDisarm", ZoneArmDisarm);
    ReadNestedChildOf(*this, reader, "ZoneGroupBypass", ZoneGroupBypass);
}

}  // namespace YKConfig
