#ifndef YK_CONFIG_CAPABILITY_VOICETALKASAUDIOIN_H
#define YK_CONFIG_CAPABILITY_VOICETALKASAUDIOIN_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// Whether voice talk can serve as audio input, and on which voice channels.
class VoiceTalkAsAudioIn : public CBaseCapability {
public:
    explicit VoiceTalkAsAudioIn(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    bool enabled = false;
    OptElement supportVoiceChan;
};

}  // namespace KELO_CORE_NS

#endif
