#include "CVRAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CVRAbility::CVRAbility(const std::string& xml) { Parse(xml); }

void CVRAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "CVRAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
