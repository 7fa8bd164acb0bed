#include "IrisMode.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

IrisMode::IrisMode(const std::string& xml) { Parse(xml); }

void IrisMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // Default and Piris are looked up after Range once Range was found.
    ReadOwnRange(*this, reader, xml, Range, OwnRange::AfterRangeChild);
    ReadNumber(*this, reader, "Default", Default, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "Piris", Piris);
}

}  // namespace KELO_CORE_NS
