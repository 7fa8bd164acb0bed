#include "Exposure.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Exposure::Exposure(const std::string& xml) { Parse(xml); }

void Exposure::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "ExposureMode", ExposureMode);
    ReadSubDocument(*this, reader, "ExposureSet", ExposureSet);
    // The target is looked up before the user exposure: a device that lists
    // the user exposure first has its target read, not the user exposure.
    ReadSubDocument(*this, reader, "ExposureTarget", ExposureTarget);
    ReadSubDocument(*this, reader, "exposureUSERSET", exposureUSERSET);
}

}  // namespace KELO_CORE_NS
