#include "FishEyeAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

FishEyeAbility::FishEyeAbility(const std::string& xml) { Parse(xml); }

void FishEyeAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "FishEyeAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
