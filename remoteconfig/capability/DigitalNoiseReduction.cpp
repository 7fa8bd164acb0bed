#include "DigitalNoiseReduction.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

DigitalNoiseReduction::DigitalNoiseReduction(const std::string& xml) { Parse(xml); }

void DigitalNoiseReduction::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "DigitalNoiseReductionEnable", DigitalNoiseReductionEnable);
    ReadSubDocument(*this, reader, "DigitalNoiseReductionLevel", DigitalNoiseReductionLevel);
    ReadSubDocument(*this, reader, "DigitalNoiseSpectralLevel", DigitalNoiseSpectralLevel);
    ReadSubDocument(*this, reader, "DigitalNoiseTemporalLevel", DigitalNoiseTemporalLevel);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "DigitalNoiseRemove2DEnable", DigitalNoiseRemove2DEnable);
        ReadSubDocument(*this, reader, "DigitalNoiseRemove2DLevel", DigitalNoiseRemove2DLevel);
    }
}

}  // namespace KELO_CORE_NS
