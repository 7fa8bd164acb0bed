#include "SmartIR.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SmartIR::SmartIR(const std::string& xml) { Parse(xml); }

void SmartIR::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // The other rows are looked up after Range once Range was found.
    ReadOwnRange(*this, reader, xml, Range, OwnRange::AfterRangeChild);
    ReadOptions(*this, reader, "modeType", modeType);
    ReadMinMaxAttributes(*this, reader, "IRDistance", IRDistance, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
