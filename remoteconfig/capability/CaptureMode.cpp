#include "CaptureMode.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CaptureMode::CaptureMode(const std::string& xml) { Parse(xml); }

void CaptureMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "captureModeP", captureModeP);
    ReadOptions(*this, reader, "captureModeN", captureModeN);
    ReadOptions(*this, reader, "captureModePWithIndex", captureModePWithIndex);
    ReadOptions(*this, reader, "captureModeNWithIndex", captureModeNWithIndex);
}

}  // namespace KELO_CORE_NS
