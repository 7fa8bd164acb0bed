#include "AlarmHostAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmHostAbility::AlarmHostAbility(const std::string& xml) { Parse(xml); }

void AlarmHostAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "AlarmHostAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
