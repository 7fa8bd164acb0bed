#include "SimCameraImageDefaults.h"

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

const BYTE kSimImageMiddle = 50;
const BYTE kSimAutoWhiteBalance = 1;
const DWORD kSimExposureUs = 20000;
const BYTE kSimDayNightAutomatic = 2;
const BYTE kSimNoiseReductionNormal = 1;
const BYTE kSimSceneDefault = 2;

void SimFillImageSet(NET_DVR_ISP_PARAMSET& set) {
    NET_DVR_CAMERAPARAMCFG& base = set.struBase;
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
    SimFillImageSet(record->struCommonParam);
    SimFillImageSet(record->struDayParam);
    SimFillImageSet(record->struNightParam);
}

}  // namespace kelosim
