#include "LightInhibit.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

LightInhibit::LightInhibit(const std::string& xml) { Parse(xml); }

void LightInhibit::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "LightInhibitEnable", LightInhibitEnable);
    ReadMinMaxAttributes(*this, reader, "level", level, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
