#include "ChannelEntryOfVoiceTalk.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ChannelEntryOfVoiceTalk::ChannelEntryOfVoiceTalk(const std::string& xml) { Parse(xml); }

ChannelEntryOfVoiceTalk::~ChannelEntryOfVoiceTalk() = default;

void ChannelEntryOfVoiceTalk::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "ChannelEntry");
    Read(reader);
}

void ChannelEntryOfVoiceTalk::ParseContent(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    Read(reader);
}

void ChannelEntryOfVoiceTalk::Read(CMarkupSTL& reader) {
    ReadElem(reader, "ChannelNumber", ChannelNumber);
    if (ReadNestedElem(reader, "VoiceTalkEncodeType", VoiceTalkEncodeType)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "VoiceTalkInType", VoiceTalkInType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
