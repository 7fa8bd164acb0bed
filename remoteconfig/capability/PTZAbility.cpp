#include "PTZAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

PTZAbility::PTZAbility(const std::string& xml) { Parse(xml); }

void PTZAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("PTZAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
