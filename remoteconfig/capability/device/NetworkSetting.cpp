#include "NetworkSetting.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NetworkSetting::NetworkSetting(const std::string& xml) { Parse(xml); }

void NetworkSetting::Parse(const std::string& xml) {
    if (HasRootNamed(xml, nullptr)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
