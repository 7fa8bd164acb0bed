#include "VideoPicAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VideoPicAbility::VideoPicAbility(const std::string& xml) { Parse(xml); }

void VideoPicAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "VideoPicAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
