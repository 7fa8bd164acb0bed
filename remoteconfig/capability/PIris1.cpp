#include "PIris1.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

PIris1::PIris1(const std::string& xml) { Parse(xml); }

void PIris1::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "modeType", modeType);
    ReadMinMaxAttributes(*this, reader, "PIrisAperture", PIrisAperture, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
