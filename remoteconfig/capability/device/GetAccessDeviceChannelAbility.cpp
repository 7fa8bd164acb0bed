#include "GetAccessDeviceChannelAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

GetAccessDeviceChannelAbility::GetAccessDeviceChannelAbility(const std::string& xml) { Parse(xml); }

void GetAccessDeviceChannelAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, nullptr)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
