#include "SmartCodecCap.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SmartCodecCap::SmartCodecCap(const std::string& xml) { Parse(xml); }

SmartCodecCap::~SmartCodecCap() = default;

void SmartCodecCap::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadElemOptions(reader, "supportCodeType", supportCodeType)) {
        SetCapable();
    }
    if (ReadElemOptions(reader, "smartCodec", smartCodec)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "H264", H264)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "H265", H265)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
