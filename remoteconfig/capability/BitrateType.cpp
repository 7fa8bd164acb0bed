/*
 * Reads the constant and the variable option as two nested elements; either one makes the whole
 * capable, and an empty text changes nothing.
 */
#include "BitrateType.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

BitrateType::BitrateType(const std::string& xml) { Parse(xml); }

BitrateType::~BitrateType() = default;

void BitrateType::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadNestedElem(reader, "Constant", Constant)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "Variable", Variable)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
