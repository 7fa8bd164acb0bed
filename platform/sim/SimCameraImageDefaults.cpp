/*
 * Writes the starting image settings of a camera channel in two record layouts. A shared helper
 * sets the common values: one layout embeds that set three times, the other is the set itself with
 * two fields changed afterwards. Context and channel are ignored, so every channel starts alike.
 */
#include "SimCameraImageDefaults.h"

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

// Shared by colour, gain, WDR, backlight and noise settings; changing it moves them all.
const BYTE kSimImageMiddle = 50;
const BYTE kSimAutoWhiteBalance = 1;
// In microseconds: 20000 is 1/50 s, one full cycle of 50 Hz mains.
const DWORD kSimExposureUs = 20000;
const BYTE kSimDayNightAutomatic = 2;
const BYTE kSimNoiseReductionNormal = 1;
const BYTE kSimSceneDefault = 2;

const BYTE kSimLocalOutputBnc = 1;
const BYTE kSimSceneOutdoor = 0;

// Assigns single fields without clearing the record, so a field not named here keeps its value.
void SimFillImageBase(NET_DVR_CAMERAPARAMCFG& base) {
    // States the size of this set alone, even where it sits inside a larger record.
    base.dwSize = sizeof(NET_DVR_CAMERAPARAMCFG);
    base.byBrightness = kSimImageMiddle;
    base.byContrast = kSimImageMiddle;
    base.bySharpness = kSimImageMiddle;
    base.bySaturation = kSimImageMiddle;
    base.byHue = kSimImageMiddle;
    base.byGain = kSimImageMiddle;
    base.byWhiteBalanceMode = kSimAutoWhiteBalance;
    base.byWhiteBalanceRGain = kSimImageMiddle;
    base.byWhiteBalanceBGain = kSimImageMiddle;
    base.dwExposureUserSet = kSimExposureUs;
    base.byIrisMode = 0;
    base.byWDREnabled = 0;
    base.byDayNightFilterType = kSimDayNightAutomatic;
    // The automatic switch's middle sensitivities and a 15 s filter time;
    // the schedule's day from 06:00 to 18:00.
    base.byDayToNightFilterLevel = 4;
    base.byNightToDayFilterLevel = 4;
    base.byDayNightFilterTime = 15;
    base.byBeginHour = 6;
    base.byEndHour = 18;
    // These levels are set although WDR is off, so switching it on later finds middle values.
    base.byWDRLevel1 = kSimImageMiddle;
    base.byWDRLevel2 = kSimImageMiddle;
    base.byWDRContrastLevel = kSimImageMiddle;
    base.byGammaCorrectionLevel = kSimImageMiddle;
    base.struBackLight.byBacklightLevel = kSimImageMiddle;
    base.bySpectralLevel = kSimImageMiddle;
    base.byTemporalLevel = kSimImageMiddle;
    base.struBackLight.byBacklightMode = 0;
    base.byDigitalNoiseReductionEnable = kSimNoiseReductionNormal;
    base.byDigitalNoiseReductionLevel = kSimImageMiddle;
    base.byPowerLineFrequencyMode = 0;
    base.bySceneMode = kSimSceneDefault;
}

}  // namespace

void SimFillCameraImage(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_ISP_CAMERAPARAMCFG*>(block);
    record->byWorkType = 0;
    record->struDayStartTime.byHour = 6;
    record->struDayEndTime.byHour = 18;
    // The three sets are filled separately because each carries its own size and values.
    SimFillImageBase(record->struCommonParam.struBase);
    SimFillImageBase(record->struDayParam.struBase);
    SimFillImageBase(record->struNightParam.struBase);
}

void SimFillCameraParam(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_CAMERAPARAMCFG*>(block);
    SimFillImageBase(*record);
    record->byLocalOutPutMode = kSimLocalOutputBnc;
    // Must follow SimFillImageBase, which sets the scene to kSimSceneDefault; in the reverse order
    // the outdoor choice would be overwritten.
    record->bySceneMode = kSimSceneOutdoor;
}

}  // namespace kelosim
