#include "VoiceTalk.h"

#include "AudioChannelList.h"

namespace KELO_CORE_NS {

VoiceTalk::VoiceTalk(const std::string& xml) { Parse(xml); }

VoiceTalk::~VoiceTalk() = default;

void VoiceTalk::Parse(const std::string& xml) {
    if (ReadAudioChannelList(xml, "VoiceTalk", ChannelList)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
