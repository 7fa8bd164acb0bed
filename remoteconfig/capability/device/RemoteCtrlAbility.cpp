#include "RemoteCtrlAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

RemoteCtrlAbility::RemoteCtrlAbility(const std::string& xml) { Parse(xml); }

void RemoteCtrlAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "RemoteControlAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
