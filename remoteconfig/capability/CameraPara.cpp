#include "CameraPara.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CameraPara::CameraPara(const std::string& xml) { Parse(xml); }

void CameraPara::Parse(const std::string& xml) {
    if (HasRootNamed(xml, "CAMERAPARA")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
