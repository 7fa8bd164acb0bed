#include "SubChannelEntry.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SubChannelEntry::SubChannelEntry(const std::string& xml) : MainChannel(xml) { Parse(xml); }

SubChannelEntry::~SubChannelEntry() = default;

void SubChannelEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "SubChannelEntry");
    if (ReadElem(reader, "index", index)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
