#ifndef YK_CONFIG_CAPABILITY_AUDIO_H
#define YK_CONFIG_CAPABILITY_AUDIO_H

#include "CBaseCapability.h"
#include "ChannelEntryOfAudio.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The audio channels of a device and what each offers. Only channels the device
// said something usable about are listed, in document order; capable when
// one is.
class Audio : public CBaseCapability {
public:
    explicit Audio(const std::string& xml = std::string());
    ~Audio() override;

    void Parse(const std::string& xml);

    std::vector<ChannelEntryOfAudio> ChannelList;
};

}  // namespace KELO_CORE_NS

#endif
