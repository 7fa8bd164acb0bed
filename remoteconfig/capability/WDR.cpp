#include "WDR.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

WDR::WDR(const std::string& xml) { Parse(xml); }

void WDR::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "WDREnabled", WDREnabled);
    ReadSubDocument(*this, reader, "WDRLevel1", WDRLevel1);
    ReadSubDocument(*this, reader, "WDRLevel2", WDRLevel2);
    ReadSubDocument(*this, reader, "WDRContrastLevel", WDRContrastLevel);
}

}  // namespace KELO_CORE_NS
