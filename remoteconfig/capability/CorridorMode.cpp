#include "CorridorMode.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CorridorMode::CorridorMode(const std::string& xml) { Parse(xml); }

void CorridorMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "corridorModeFunEnable", corridorModeFunEnable);
}

}  // namespace KELO_CORE_NS
