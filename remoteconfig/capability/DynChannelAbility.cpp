#include "DynChannelAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

DynChannelAbility::DynChannelAbility(const std::string& xml) { Parse(xml); }

void DynChannelAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("DynChannelAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
