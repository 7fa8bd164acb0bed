#include "VQDAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

VQDAbility::VQDAbility(const std::string& xml) { Parse(xml); }

void VQDAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("VQDAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
