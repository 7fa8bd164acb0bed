#include "HardDiskAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

HardDiskAbility::HardDiskAbility(const std::string& xml) { Parse(xml); }

void HardDiskAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "HardDiskAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
