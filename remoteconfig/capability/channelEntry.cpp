#include "channelEntry.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

channelEntry::channelEntry(const std::string& xml) { Parse(xml); }

void channelEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadChild(reader, "channelID", channelID) && channelID != 0) {
        SetCapable();
    }
    ReadNestedChildOf(*this, reader, "PIRAlarm", PIRAlarm);
    ReadNestedChildOf(*this, reader, "wirelessAlarm", wirelessAlarm);
    ReadNestedChildOf(*this, reader, "CallHelpAlarm", CallHelpAlarm);
}

}  // namespace KELO_CORE_NS
