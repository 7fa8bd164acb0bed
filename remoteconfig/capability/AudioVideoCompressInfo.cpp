#include "AudioVideoCompressInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AudioVideoCompressInfo::AudioVideoCompressInfo(const std::string& xml) { Parse(xml); }

void AudioVideoCompressInfo::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "AudioVideoCompressInfo")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
