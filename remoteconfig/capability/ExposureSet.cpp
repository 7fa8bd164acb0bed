#include "ExposureSet.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ExposureSet::ExposureSet(const std::string& xml) { Parse(xml); }

void ExposureSet::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // The list is the element's own; the link is looked up after its Range.
    ReadOwnRange(*this, reader, xml, Range, OwnRange::AfterRangeChild);
    ReadSubDocument(*this, reader, "DynamicAbility", DynamicAbility);
}

}  // namespace KELO_CORE_NS
