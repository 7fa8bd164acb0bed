#include "IrDomeCfg.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

IrDomeCfg::IrDomeCfg(const std::string& xml) { Parse(xml); }

void IrDomeCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "IrControlMode", IrControlMode);
    ReadSubDocument(*this, reader, "IrBrightness", IrBrightness);
    ReadSubDocument(*this, reader, "IrSensitivity", IrSensitivity);
    ReadOptions(*this, reader, "IrTrigMode", IrTrigMode);
    ReadMinMaxAttributes(*this, reader, "IrBrightnessLimit", IrBrightnessLimit, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS
