#include "H264.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

H264::H264(const std::string& xml) { Parse(xml); }

H264::~H264() = default;

void H264::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadElemOptions(reader, "readOnlyAbility", readOnlyAbility)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "supportVideoBitrateType", supportVideoBitrateType)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "BitrateType", BitrateType)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "velo264EnabledPrompt", velo264EnabledPrompt)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
