#include "NetAppAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NetAppAbility::NetAppAbility(const std::string& xml) { Parse(xml); }

void NetAppAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "NetAppAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
