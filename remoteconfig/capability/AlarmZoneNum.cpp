/*
 * Fills two zone number ranges from the element's markup; one successful read is enough for
 * capability, and an empty text changes nothing.
 */
#include "AlarmZoneNum.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmZoneNum::AlarmZoneNum(const std::string& xml) { Parse(xml); }

void AlarmZoneNum::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadNestedChild(reader, "localZoneNo", localZoneNo)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "extendZoneNo", extendZoneNo)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
