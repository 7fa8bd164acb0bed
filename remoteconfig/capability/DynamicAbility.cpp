#include "DynamicAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DynamicAbility::DynamicAbility(const std::string& xml) { Parse(xml); }

void DynamicAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "dynamicAbilityLinkTo", dynamicAbilityLinkTo);
}

}  // namespace KELO_CORE_NS
