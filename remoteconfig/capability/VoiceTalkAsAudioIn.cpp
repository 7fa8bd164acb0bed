#include "VoiceTalkAsAudioIn.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VoiceTalkAsAudioIn::VoiceTalkAsAudioIn(const std::string& xml) { Parse(xml); }

void VoiceTalkAsAudioIn::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "VoiceTalkAsAudioIn");
    if (ReadElem(reader, "enabled", enabled)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "supportVoiceChan", supportVoiceChan)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
