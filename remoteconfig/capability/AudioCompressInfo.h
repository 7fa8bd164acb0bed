#ifndef YK_CONFIG_CAPABILITY_AUDIOCOMPRESSINFO_H
#define YK_CONFIG_CAPABILITY_AUDIOCOMPRESSINFO_H

#include "Audio.h"
#include "CBaseCapability.h"
#include "VoiceTalk.h"

#include <string>

namespace KELO_CORE_NS {

// The audio part of the compression capability: the audio and the
// voice-talk channels. A device that leaves out the Audio or VoiceTalk
// wrapper describes one channel directly under this element.
class AudioCompressInfo : public CBaseCapability {
public:
    explicit AudioCompressInfo(const std::string& xml = std::string());
    ~AudioCompressInfo() override;

    void Parse(const std::string& xml);

    KELO_CORE_NS::Audio Audio;
    KELO_CORE_NS::VoiceTalk VoiceTalk;
};

}  // namespace KELO_CORE_NS

#endif
