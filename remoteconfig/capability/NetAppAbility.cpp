#include "NetAppAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

NetAppAbility::NetAppAbility(const std::string& xml) { Parse(xml); }

void NetAppAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("NetAppAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
