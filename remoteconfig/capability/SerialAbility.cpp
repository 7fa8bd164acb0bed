#include "SerialAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

SerialAbility::SerialAbility(const std::string& xml) { Parse(xml); }

void SerialAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("SerialAbility")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
