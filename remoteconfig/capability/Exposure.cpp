#include "Exposure.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

Exposure::Exposure(const std::string& xml) { Parse(xml); }

void Exposure::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("CameraParaDynamicAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
