#include "VideoSourceActivationAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VideoSourceActivationAbility::VideoSourceActivationAbility(const std::string& xml) { Parse(xml); }

void VideoSourceActivationAbility::Parse(const std::string& xml) {
    if (HasRootNamed(xml, nullptr)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
