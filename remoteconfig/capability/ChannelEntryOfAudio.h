#ifndef YK_CONFIG_CAPABILITY_CHANNELENTRYOFAUDIO_H
#define YK_CONFIG_CAPABILITY_CHANNELENTRYOFAUDIO_H

#include "CBaseCapability.h"
#include "EventAudioEncodeType.h"
#include "MainAudioEncodeType.h"
#include "MinMaxElement.h"
#include "OptElement.h"
#include "RangeElement.h"
#include "Stream3AudioEncodeType.h"
#include "SubAudioEncodeType.h"

#include <string>

namespace KELO_CORE_NS {

// What one audio channel offers: the encodings of each stream, the input
// types, the noise filter and the volume limits. The channel number never
// makes it capable.
class ChannelEntryOfAudio : public CBaseCapability {
public:
    explicit ChannelEntryOfAudio(const std::string& xml = std::string());
    ~ChannelEntryOfAudio() override;

    // xml: a ChannelEntry element.
    void Parse(const std::string& xml);
    // Reads the children of whatever element the text holds: a channel
    // described without a channel list.
    void ParseContent(const std::string& xml);

    unsigned int ChannelNumber = 0;
    KELO_CORE_NS::MainAudioEncodeType MainAudioEncodeType;
    KELO_CORE_NS::SubAudioEncodeType SubAudioEncodeType;
    KELO_CORE_NS::EventAudioEncodeType EventAudioEncodeType;
    KELO_CORE_NS::Stream3AudioEncodeType Stream3AudioEncodeType;
    RangeElement AudioInType;
    OptElement enableNoiseFilter;
    MinMaxElement AudioInVolume;
    MinMaxElement audioOutVolumeLevel;  // from the attributes min and max
    // Only in the program's older documents: the encodings of the channel
    // as a whole.
    RangeElement AudioEncodeType;

private:
    void Read(const std::string& xml, const char* root);
};

}  // namespace KELO_CORE_NS

#endif
