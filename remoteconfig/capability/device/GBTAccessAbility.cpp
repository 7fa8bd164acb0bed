#include "GBTAccessAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

GBTAccessAbility::GBTAccessAbility(const std::string& xml) { Parse(xml); }

void GBTAccessAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "GBT28181AccessAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
