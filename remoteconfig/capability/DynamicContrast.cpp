#include "DynamicContrast.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DynamicContrast::DynamicContrast(const std::string& xml) { Parse(xml); }

void DynamicContrast::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "DynamicContrastLevel", DynamicContrastLevel);
}

}  // namespace KELO_CORE_NS
