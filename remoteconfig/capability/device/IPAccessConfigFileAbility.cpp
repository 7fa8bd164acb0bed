#include "IPAccessConfigFileAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

IPAccessConfigFileAbility::IPAccessConfigFileAbility(const std::string& xml) { Parse(xml); }

void IPAccessConfigFileAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "IPAccessConfigFileAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
