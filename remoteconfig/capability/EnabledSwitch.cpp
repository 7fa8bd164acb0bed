#include "EnabledSwitch.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

EnabledSwitch::EnabledSwitch(const std::string& xml) { Parse(xml); }

void EnabledSwitch::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "enabled", enabled, TrueText::Assigns, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
