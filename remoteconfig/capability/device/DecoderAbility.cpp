#include "DecoderAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DecoderAbility::DecoderAbility(const std::string& xml) { Parse(xml); }

void DecoderAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "DecoderAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
