#include "ROIAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

ROIAbility::ROIAbility(const std::string& xml) { Parse(xml); }

void ROIAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("ROIAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
