#include "DecoderAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

DecoderAbility::DecoderAbility(const std::string& xml) { Parse(xml); }

void DecoderAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadIntegerText(*this, reader, "DeviceDisplayMode", deviceDisplayMode, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
