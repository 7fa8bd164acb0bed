#include "ISPAdvanceCfg.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ISPAdvanceCfg::ISPAdvanceCfg(const std::string& xml) { Parse(xml); }

void ISPAdvanceCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "ISPSupportMode", ISPSupportMode);
    ReadOptions(*this, reader, "workMode", workMode);
    ReadSubDocument(*this, reader, "TimeSchedule", TimeSchedule);
    ReadOptions(*this, reader, "ISPCfgSupport", ISPCfgSupport);
}

}  // namespace KELO_CORE_NS
