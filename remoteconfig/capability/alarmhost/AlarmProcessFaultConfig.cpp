/*
 * Reads the fault processing capability: the supported fault types as options, then flags for the
 * check and for the lights and sounds a fault can drive.
 */
#include "AlarmProcessFaultConfig.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmProcessFaultConfig::AlarmProcessFaultConfig(const std::string& xml) { Parse(xml); }

void AlarmProcessFaultConfig::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOptionsOf(*this, reader, "supportFaultType", supportFaultType);
    ReadChildOf(*this, reader, "checkFault", checkFault);
    // Overall and subsystem faults each have their own LED flag and sound flag, so one can be true
    // while the others stay false.
    ReadChildOf(*this, reader, "overallFaultJointLED", overallFaultJointLED);
    ReadChildOf(*this, reader, "overallFaultJointSound", overallFaultJointSound);
    ReadChildOf(*this, reader, "subsystemFaultJointLED", subsystemFaultJointLED);
    ReadChildOf(*this, reader, "subsystemFaultJointSound", subsystemFaultJointSound);
    ReadChildOf(*this, reader, "faultJointFaultLight", faultJointFaultLight);
}

}  // namespace YKConfig
