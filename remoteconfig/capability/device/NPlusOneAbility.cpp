#include "NPlusOneAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NPlusOneAbility::NPlusOneAbility(const std::string& xml) { Parse(xml); }

void NPlusOneAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "NPlusOneAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
