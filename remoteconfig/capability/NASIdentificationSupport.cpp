#include "NASIdentificationSupport.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

NASIdentificationSupport::NASIdentificationSupport(const std::string& xml) { Parse(xml); }

void NASIdentificationSupport::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (ReadChild(reader, "NFSMountType", NFSMountType)) {
        SetCapable();
    }
    if (ReadNestedChild(reader, "CIFSMountType", CIFSMountType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
