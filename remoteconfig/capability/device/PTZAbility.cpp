#include "PTZAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

PTZAbility::PTZAbility(const std::string& xml) { Parse(xml); }

void PTZAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "PTZAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
