#include "AlarmAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AlarmAbility::AlarmAbility(const std::string& xml) { Parse(xml); }

void AlarmAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "AlarmAbility");
    while (reader.FindElem("channelEntry")) {
        channelEntryList.emplace_back(reader.GetSubDoc());
    }
    if (!channelEntryList.empty()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
