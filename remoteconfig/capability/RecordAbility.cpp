#include "RecordAbility.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

RecordAbility::RecordAbility(const std::string& xml) { Parse(xml); }

void RecordAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
