#ifndef YK_CONFIG_CAPABILITY_CAMERAPARACHANNELENTRY_H
#define YK_CONFIG_CAPABILITY_CAMERAPARACHANNELENTRY_H

#include "CBaseCapability.h"
#include "AutoExposureMode.h"
#include "AutoFocusMode.h"
#include "Backlight.h"
#include "CaptureMode.h"
#include "CorridorMode.h"
#include "DayNightFilter.h"
#include "DayNightFilterandGain.h"
#include "Dehaze.h"
#include "DigitalNoiseReduction.h"
#include "DynamicContrast.h"
#include "Exposure.h"
#include "FocusMode.h"
#include "GammaCorrection.h"
#include "ImageStabilize.h"
#include "IrDomeCfg.h"
#include "IrisMode.h"
#include "ISPAdvanceCfg.h"
#include "LightInhibit.h"
#include "LowLightLimit.h"
#include "MinMaxElement.h"
#include "MinMaxOrRangeElement.h"
#include "Public/GuiVariant.h"
#include "RangeElement.h"
#include "SmartIR.h"
#include "SnapExposure.h"
#include "WDR.h"
#include "WhiteBalance.h"
#include "WhiteBalanceandBacklight.h"
#include "ZoomPara.h"

#include <string>
#include <type_traits>

namespace KELO_CORE_NS {

// Every image parameter one camera channel offers, with its values. The
// channel number never reports the channel as capable; every other element
// does once it holds something usable, a Support flag once its Range is 1.
// The program's older documents read 49 of these elements, partly in older
// kinds (iris and focus modes as lists, lens initialisation as a flag, the
// focus children in AutoFocusMode); the members one build does not read keep
// their defaults there.
class CameraParaChannelEntry : public CBaseCapability {
public:
    explicit CameraParaChannelEntry(const std::string& xml = std::string());

    // xml: a ChannelEntry, or a CAMERAPARA that describes one channel without
    // a list; the root's name is not checked.
    void Parse(const std::string& xml);

    unsigned int ChannelNumber = 1;
    RangeElement PowerLineFrequencyMode;
    KELO_CORE_NS::CaptureMode CaptureMode;
    KELO_CORE_NS::WhiteBalance WhiteBalance;
    KELO_CORE_NS::Exposure Exposure;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::IrisMode, RangeElement> IrisMode;
    MinMaxElement AutoApertureLevel;
    MinMaxElement GainLevel;
    MinMaxElement BrightnessLevel;
    MinMaxElement ContrastLevel;
    RangeElement SharpnessType;
    MinMaxOrRangeElement SharpnessLevel;
    MinMaxElement SaturationLevel;
    MinMaxElement HueLevel;
    KELO_CORE_NS::GammaCorrection GammaCorrection;
    KELO_CORE_NS::WDR WDR;
    KELO_CORE_NS::DayNightFilter DayNightFilter;
    KELO_CORE_NS::DayNightFilterandGain DayNightFilterandGain;
    KELO_CORE_NS::Backlight Backlight;
    KELO_CORE_NS::WhiteBalanceandBacklight WhiteBalanceandBacklight;
    KELO_CORE_NS::LowLightLimit LowLightLimit;
    KELO_CORE_NS::ImageStabilize ImageStabilize;
    RangeElement CameraIRCorrection;
    bool HighSensitivitySupport = false;
    std::conditional_t<kKeloLibraryBuild, RangeElement, bool> InitializeLensSupport{};
    bool CameraResetSupport = false;
    bool CameraRestoreSupport = false;
    RangeElement Mirror;
    RangeElement EPTZ;
    RangeElement LOCALOUTPUT;
    KELO_CORE_NS::DigitalNoiseReduction DigitalNoiseReduction;
    RangeElement SceneMode;
    RangeElement ColorRange;
    RangeElement DigitalZoom;
    RangeElement DeadPixelDetect;
    RangeElement LINEENCODE;
    bool OnepushFocus = false;
    KELO_CORE_NS::Dehaze Dehaze;
    RangeElement DimmerMode;
    RangeElement PaletteMode;
    RangeElement EnhancedMode;
    RangeElement FilterSwitch;
    MinMaxElement FocusSpeed;
    MinMaxElement AutoCompensationInterval;
    KELO_CORE_NS::SmartIR SmartIR;
    RangeElement Illumination;
    KELO_CORE_NS::LightInhibit LightInhibit;
    RangeElement GrayLevel;
    std::conditional_t<kKeloLibraryBuild, KELO_CORE_NS::FocusMode, RangeElement> FocusMode;
    KELO_CORE_NS::AutoExposureMode AutoExposureMode;
    KELO_CORE_NS::ZoomPara ZoomPara;
    KELO_CORE_NS::IrDomeCfg IrDomeCfg;
    MinMaxElement ChromaSuppress;
    KELO_CORE_NS::SnapExposure SnapExposure;
    KELO_CORE_NS::DynamicContrast DynamicContrast;
    KELO_CORE_NS::CorridorMode CorridorMode;
    KELO_CORE_NS::ISPAdvanceCfg ISPAdvanceCfg;
    // The markup the entry was read from, every part in order: two entries
    // read from the same markup offer the same, which is how a holder tells
    // that a refreshed document changed.
    std::string SourceXml;
    // Read by the program's older documents only.
    MinMaxElement HorizonAperture;
    MinMaxElement VerticalAperture;
    KELO_CORE_NS::AutoFocusMode AutoFocusMode;
};

}  // namespace KELO_CORE_NS

#endif
