#include "GBTAccessAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

GBTAccessAbility::GBTAccessAbility(const std::string& xml) { Parse(xml); }

void GBTAccessAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("GBT28181AccessAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
