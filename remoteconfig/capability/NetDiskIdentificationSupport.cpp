#include "NetDiskIdentificationSupport.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NetDiskIdentificationSupport::NetDiskIdentificationSupport(const std::string& xml) { Parse(xml); }

void NetDiskIdentificationSupport::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadNestedChild(reader, "NASIdentification", NASIdentification)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
