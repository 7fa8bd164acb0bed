#ifndef YK_CONFIG_CAPABILITY_AUDIOVIDEOCOMPRESSINFO_H
#define YK_CONFIG_CAPABILITY_AUDIOVIDEOCOMPRESSINFO_H

#include "AudioCompressInfo.h"
#include "CBaseCapability.h"
#include "VideoCompressInfo.h"

#include <string>

namespace KELO_CORE_NS {

// The compression capability document: per channel the audio, voice-talk
// and video encodings a device offers. Parse only adds: whoever refills a
// document assigns an empty one first. A text whose root is the audio or the
// video part is read as that part alone.
class AudioVideoCompressInfo : public CBaseCapability {
public:
    explicit AudioVideoCompressInfo(const std::string& xml = std::string());
    ~AudioVideoCompressInfo() override;

    void Parse(const std::string& xml);

    KELO_CORE_NS::AudioCompressInfo AudioCompressInfo;
    KELO_CORE_NS::VideoCompressInfo VideoCompressInfo;
};

}  // namespace KELO_CORE_NS

#endif
