#include "UserAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

UserAbility::UserAbility(const std::string& xml) { Parse(xml); }

void UserAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "UserAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
