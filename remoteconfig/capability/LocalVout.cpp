#include "LocalVout.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

LocalVout::LocalVout(const std::string& xml) { Parse(xml); }

void LocalVout::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "LocalVout");
    if (ReadElemOptions(reader, "mainVoutType", mainVoutType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
