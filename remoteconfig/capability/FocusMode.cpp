#include "FocusMode.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

FocusMode::FocusMode(const std::string& xml) { Parse(xml); }

void FocusMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "FocusModeSet", FocusModeSet);
    ReadSubDocument(*this, reader, "AFModeChoose", AFModeChoose);
    ReadSubDocument(*this, reader, "MinFocusDistance", MinFocusDistance);
    ReadSubDocument(*this, reader, "ZoomSpeedLevel", ZoomSpeedLevel);
    ReadSubDocument(*this, reader, "FocusSpeedLevel", FocusSpeedLevel);
}

}  // namespace KELO_CORE_NS
