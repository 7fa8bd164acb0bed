#include "EventAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

EventAbility::EventAbility(const std::string& xml) { Parse(xml); }

void EventAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "EventAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
