#ifndef YK_CONFIG_CAPABILITY_VOICETALK_H
#define YK_CONFIG_CAPABILITY_VOICETALK_H

#include "CBaseCapability.h"
#include "ChannelEntryOfVoiceTalk.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The voice-talk channels of a device and what each offers. Only channels the device
// said something usable about are listed, in document order; capable when
// one is.
class VoiceTalk : public CBaseCapability {
public:
    explicit VoiceTalk(const std::string& xml = std::string());
    ~VoiceTalk() override;

    void Parse(const std::string& xml);

    std::vector<ChannelEntryOfVoiceTalk> ChannelList;
};

}  // namespace KELO_CORE_NS

#endif
