#include "VideoPicAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

VideoPicAbility::VideoPicAbility(const std::string& xml) { Parse(xml); }

void VideoPicAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("VideoPicAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
