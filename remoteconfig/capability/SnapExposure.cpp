#include "SnapExposure.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SnapExposure::SnapExposure(const std::string& xml) { Parse(xml); }

void SnapExposure::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "SnapMode", SnapMode);
    ReadSubDocument(*this, reader, "SnapGain1", SnapGain1);
    ReadSubDocument(*this, reader, "SnapGain2", SnapGain2);
}

}  // namespace KELO_CORE_NS
