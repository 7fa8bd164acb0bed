#include "ShutterSet.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ShutterSet::ShutterSet(const std::string& xml) { Parse(xml); }

void ShutterSet::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOwnRange(*this, reader, xml, Range, OwnRange::Always);
    if (ReadElem(reader, "RangeN", RangeN)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
