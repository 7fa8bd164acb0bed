/*
 * Reads six exposure settings from whatever root the text has, handing itself to ReadSubDocument
 * with each member. Five of the member types depend on the build, and the same calls serve both
 * sets.
 */
#include "AutoExposureMode.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AutoExposureMode::AutoExposureMode(const std::string& xml) { Parse(xml); }

void AutoExposureMode::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "ExposureSet", ExposureSet);
    ReadSubDocument(*this, reader, "IrisSet", IrisSet);
    ReadSubDocument(*this, reader, "ShutterSet", ShutterSet);
    ReadSubDocument(*this, reader, "GainSet", GainSet);
    ReadSubDocument(*this, reader, "GainLimit", GainLimit);
    ReadSubDocument(*this, reader, "ExposureComp", ExposureComp);
}

}  // namespace KELO_CORE_NS
