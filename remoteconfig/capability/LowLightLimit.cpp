#include "LowLightLimit.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

LowLightLimit::LowLightLimit(const std::string& xml) { Parse(xml); }

void LowLightLimit::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "LowLightLimitEnabled", LowLightLimitEnabled);
    ReadSubDocument(*this, reader, "LowLightLimitLevel", LowLightLimitLevel);
}

}  // namespace KELO_CORE_NS
