#include "RecordAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

RecordAbility::RecordAbility(const std::string& xml) { Parse(xml); }

void RecordAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, nullptr)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
