#include "ROIAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ROIAbility::ROIAbility(const std::string& xml) { Parse(xml); }

void ROIAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "ROIAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
