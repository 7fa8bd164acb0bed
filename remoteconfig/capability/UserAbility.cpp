#include "UserAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

UserAbility::UserAbility(const std::string& xml) { Parse(xml); }

void UserAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("UserAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
