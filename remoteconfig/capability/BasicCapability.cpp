/*
 * Passes the markup of the hardware and the software element on to the member that parses it.
 */
#include "BasicCapability.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

BasicCapability::BasicCapability(const std::string& xml) { Parse(xml); }

void BasicCapability::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "BasicCapability");
    if (reader.FindElem("HardwareCapability")) {
        m_hardware.Parse(reader.GetSubDoc());
        if (m_hardware.m_bCapable) {
            SetCapable();
        }
    }
    // After a hit this continues behind the hardware element; after a miss FindElem has not moved.
    if (reader.FindElem("SoftwareCapability")) {
        m_software.Parse(reader.GetSubDoc());
        if (m_software.m_bCapable) {
            SetCapable();
        }
    }
}

}  // namespace KELO_CORE_NS
