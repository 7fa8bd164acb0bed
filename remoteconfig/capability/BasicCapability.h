#ifndef YK_CONFIG_CAPABILITY_BASICCAPABILITY_H
#define YK_CONFIG_CAPABILITY_BASICCAPABILITY_H

#include "CBaseCapability.h"
#include "HardwareCapability.h"
#include "SoftwareCapability.h"

#include <string>

namespace KELO_CORE_NS {

// A device's basic capability document: what hardware it has and which
// software functions it offers. Capable when either part is.
class BasicCapability : public CBaseCapability {
public:
    explicit BasicCapability(const std::string& xml = std::string());

    // Reads the parts of a BasicCapability root, or a document whose root is
    // HardwareCapability or SoftwareCapability as that part alone. The
    // hardware part is looked up first, so a software part before it is not
    // seen.
    void Parse(const std::string& xml);

    HardwareCapability m_hardware;
    SoftwareCapability m_software;
};

}  // namespace KELO_CORE_NS

#endif
