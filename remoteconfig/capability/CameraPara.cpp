#include "CameraPara.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

CameraPara::CameraPara(const std::string& xml) { Parse(xml); }

void CameraPara::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("CAMERAPARA")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
