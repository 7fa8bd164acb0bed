#include "Exposure.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Exposure::Exposure(const std::string& xml) { Parse(xml); }

void Exposure::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "CameraParaDynamicAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
