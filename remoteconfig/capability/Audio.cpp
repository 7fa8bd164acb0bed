/*
 * Leaves the reading to ReadAudioChannelList, which appends, so a repeated Parse keeps the earlier
 * entries.
 */
#include "Audio.h"

#include "AudioChannelList.h"

namespace KELO_CORE_NS {

Audio::Audio(const std::string& xml) { Parse(xml); }

Audio::~Audio() = default;

void Audio::Parse(const std::string& xml) {
    if (ReadAudioChannelList(xml, "Audio", ChannelList)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
