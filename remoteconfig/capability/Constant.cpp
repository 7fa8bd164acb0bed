#include "Constant.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Constant::Constant(const std::string& xml) { Parse(xml); }

Constant::~Constant() = default;

void Constant::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadElemOptions(reader, "support", support)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "hiddenAbility", hiddenAbility)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
