#include "FishEyeAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

FishEyeAbility::FishEyeAbility(const std::string& xml) { Parse(xml); }

void FishEyeAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("FishEyeAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
