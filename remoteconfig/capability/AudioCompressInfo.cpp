/*
 * Gives the audio and the voice-talk member their own piece of the markup and turns capable when
 * either one is.
 */
#include "AudioCompressInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AudioCompressInfo::AudioCompressInfo(const std::string& xml) { Parse(xml); }

AudioCompressInfo::~AudioCompressInfo() = default;

void AudioCompressInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "AudioCompressInfo");
    // Without its wrapper a part reads this element itself.
    const auto part = [this, &reader, &xml](const char* name, auto& member) {
        member.Parse(reader.FindElem(name) ? reader.GetSubDoc() : xml);
        if (member.m_bCapable) {
            SetCapable();
        }
    };
    // Audio goes first because FindElem only searches forward: a VoiceTalk standing before a found
    // Audio is passed over.
    part("Audio", Audio);
    part("VoiceTalk", VoiceTalk);
}

}  // namespace KELO_CORE_NS
