#include "Variable.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Variable::Variable(const std::string& xml) { Parse(xml); }

Variable::~Variable() = default;

void Variable::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadElemOptions(reader, "support", support)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "readOnlyAbility", readOnlyAbility)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "hiddenAbility", hiddenAbility)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
