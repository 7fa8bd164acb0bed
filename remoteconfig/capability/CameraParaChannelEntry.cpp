#include "CameraParaChannelEntry.h"

#include "CapabilityRead.h"

#include <type_traits>

namespace KELO_CORE_NS {

CameraParaChannelEntry::CameraParaChannelEntry(const std::string& xml) { Parse(xml); }

void CameraParaChannelEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    SourceXml += xml;
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // One row per element: a Support flag (bool) is set by a Range of 1, every
    // other member reads the element's markup (lists, limits, classes).
    const auto row = [this, &reader](const char* name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>) {
            ReadRangeFlag(*this, reader, name, member);
        } else {
            ReadSubDocument(*this, reader, name, member);
        }
    };
    // The one-push focus takes the build's flag text: the library's "true" in
    // any case or 1, the program's 1 only.
    const auto onepushFocus = [this, &reader] {
        ReadElem(reader, "OnepushFocus", OnepushFocus);
        if (OnepushFocus) {
            SetCapable();
        }
    };
    // Rows 21 to 44 of the library's table stand alike in the program's.
    const auto lowLightToCompensation = [&row, &onepushFocus, this] {
        row("LowLightLimit", LowLightLimit);
        row("ImageStabilize", ImageStabilize);
        row("CameraIRCorrection", CameraIRCorrection);
        row("HighSensitivitySupport", HighSensitivitySupport);
        row("InitializeLensSupport", InitializeLensSupport);
        row("CameraResetSupport", CameraResetSupport);
        row("CameraRestoreSupport", CameraRestoreSupport);
        row("Mirror", Mirror);
        row("EPTZ", EPTZ);
        row("LOCALOUTPUT", LOCALOUTPUT);
        row("DigitalNoiseReduction", DigitalNoiseReduction);
        row("SceneMode", SceneMode);
        row("ColorRange", ColorRange);
        row("DigitalZoom", DigitalZoom);
        row("DeadPixelDetect", DeadPixelDetect);
        row("LINEENCODE", LINEENCODE);
        onepushFocus();
        row("Dehaze", Dehaze);
        row("DimmerMode", DimmerMode);
        row("PaletteMode", PaletteMode);
        row("EnhancedMode", EnhancedMode);
        row("FilterSwitch", FilterSwitch);
        row("FocusSpeed", FocusSpeed);
        row("AutoCompensationInterval", AutoCompensationInterval);
    };
    ReadNumber(*this, reader, "ChannelNumber", ChannelNumber, CapableRule::Never);
    if constexpr (kKeloLibraryBuild) {
        row("PowerLineFrequencyMode", PowerLineFrequencyMode);
        row("CaptureMode", CaptureMode);
        row("WhiteBalance", WhiteBalance);
        row("Exposure", Exposure);
        row("IrisMode", IrisMode);
        row("AutoApertureLevel", AutoApertureLevel);
        row("GainLevel", GainLevel);
        row("BrightnessLevel", BrightnessLevel);
        row("ContrastLevel", ContrastLevel);
        row("SharpnessType", SharpnessType);
        row("SharpnessLevel", SharpnessLevel);
        row("SaturationLevel", SaturationLevel);
        row("HueLevel", HueLevel);
        row("GammaCorrection", GammaCorrection);
        row("WDR", WDR);
        row("DayNightFilter", DayNightFilter);
        row("DayNightFilterandGain", DayNightFilterandGain);
        row("Backlight", Backlight);
        row("WhiteBalanceandBacklight", WhiteBalanceandBacklight);
        lowLightToCompensation();
        row("SmartIR", SmartIR);
        row("Illumination", Illumination);
        row("LightInhibit", LightInhibit);
        row("GrayLevel", GrayLevel);
        row("FocusMode", FocusMode);
        row("AutoExposureMode", AutoExposureMode);
        row("ZoomPara", ZoomPara);
        row("IrDomeCfg", IrDomeCfg);
        row("ChromaSuppress", ChromaSuppress);
        row("SnapExposure", SnapExposure);
        row("DynamicContrast", DynamicContrast);
        row("CorridorMode", CorridorMode);
        row("ISPAdvanceCfg", ISPAdvanceCfg);
    } else {
        // The older order: focus right after the auto aperture, the apertures
        // and the chroma suppression right after the sharpness, the focus
        // children in AutoFocusMode.
        row("PowerLineFrequencyMode", PowerLineFrequencyMode);
        row("WhiteBalance", WhiteBalance);
        row("Exposure", Exposure);
        row("IrisMode", IrisMode);
        row("AutoApertureLevel", AutoApertureLevel);
        row("FocusMode", FocusMode);
        row("GainLevel", GainLevel);
        row("BrightnessLevel", BrightnessLevel);
        row("ContrastLevel", ContrastLevel);
        row("SharpnessLevel", SharpnessLevel);
        row("HorizonAperture", HorizonAperture);
        row("VerticalAperture", VerticalAperture);
        row("ChromaSuppress", ChromaSuppress);
        row("SaturationLevel", SaturationLevel);
        row("HueLevel", HueLevel);
        row("GammaCorrection", GammaCorrection);
        row("WDR", WDR);
        row("DayNightFilter", DayNightFilter);
        row("Backlight", Backlight);
        lowLightToCompensation();
        row("AutoFocusMode", AutoFocusMode);
        row("AutoExposureMode", AutoExposureMode);
        row("ZoomPara", ZoomPara);
        row("SnapExposure", SnapExposure);
        row("DynamicContrast", DynamicContrast);
    }
}

}  // namespace KELO_CORE_NS
