#include "JpegCaptureAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

JpegCaptureAbility::JpegCaptureAbility(const std::string& xml) { Parse(xml); }

void JpegCaptureAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, nullptr)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
