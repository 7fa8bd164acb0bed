#include "VQDAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VQDAbility::VQDAbility(const std::string& xml) { Parse(xml); }

void VQDAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "VQDAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
