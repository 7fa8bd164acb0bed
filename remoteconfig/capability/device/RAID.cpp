/*
 * Marks the object capable as soon as the text has a RAID root, even an empty one, then fills
 * raidInfo from below it.
 */
#include "RAID.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

RAID::RAID(const std::string& xml) { Parse(xml); }

void RAID::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "RAID")) {
        SetCapable();
    }
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (!EnterRootNamed(reader, "RAID")) {
        return;
    }
    ReadSubDocument(*this, reader, "RaidInfo", raidInfo, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
