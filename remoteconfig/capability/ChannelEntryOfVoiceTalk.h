#ifndef YK_CONFIG_CAPABILITY_CHANNELENTRYOFVOICETALK_H
#define YK_CONFIG_CAPABILITY_CHANNELENTRYOFVOICETALK_H

#include "CBaseCapability.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// What one voice-talk channel offers: its encodings and input types. The
// channel number never makes it capable.
class ChannelEntryOfVoiceTalk : public CBaseCapability {
public:
    explicit ChannelEntryOfVoiceTalk(const std::string& xml = std::string());
    ~ChannelEntryOfVoiceTalk() override;

    // xml: a ChannelEntry element.
    void Parse(const std::string& xml);
    // Reads the children of whatever element the text holds: a channel
    // described without a channel list.
    void ParseContent(const std::string& xml);

    unsigned int ChannelNumber = 0;
    RangeElement VoiceTalkEncodeType;
    RangeElement VoiceTalkInType;

private:
    void Read(CMarkupSTL& reader);
};

}  // namespace KELO_CORE_NS

#endif
