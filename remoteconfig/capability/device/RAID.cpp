#include "RAID.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

RAID::RAID(const std::string& xml) { Parse(xml); }

void RAID::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "RAID")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
