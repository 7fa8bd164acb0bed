#include "GammaCorrection.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

GammaCorrection::GammaCorrection(const std::string& xml) { Parse(xml); }

void GammaCorrection::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "GammaCorrectionEnabled", GammaCorrectionEnabled);
    ReadSubDocument(*this, reader, "GammaCorrectionLevel", GammaCorrectionLevel);
}

}  // namespace KELO_CORE_NS
