#include "ChannelEntryOfVCI.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ChannelEntryOfVCI::ChannelEntryOfVCI(const std::string& xml) { Parse(xml); }

ChannelEntryOfVCI::~ChannelEntryOfVCI() = default;

void ChannelEntryOfVCI::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "ChannelEntry");
    const auto stream = [this, &reader](const char* name, KELO_CORE_NS::MainChannel& member) {
        if (ReadNestedElem(reader, name, member)) {
            SetCapable();
        }
    };
    ReadElem(reader, "ChannelNumber", ChannelNumber);
    stream("MainChannel", MainChannel);
    if (ReadElemEntries(reader, "SubChannelList", "SubChannelEntry", SubChannelList, EListEntries::CapableOnly)) {
        SetCapable();
    }
    stream("EventChannel", EventChannel);
    stream("Stream3", Stream3);
    if constexpr (kKeloLibraryBuild) {
        stream("TranscodeStream", TranscodeStream);
    }
}

}  // namespace KELO_CORE_NS
