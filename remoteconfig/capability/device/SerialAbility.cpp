#include "SerialAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SerialAbility::SerialAbility(const std::string& xml) { Parse(xml); }

void SerialAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "SerialAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
