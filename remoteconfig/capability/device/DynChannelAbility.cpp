#include "DynChannelAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DynChannelAbility::DynChannelAbility(const std::string& xml) { Parse(xml); }

void DynChannelAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "DynChannelAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
