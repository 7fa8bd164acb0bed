#include "SimDomeLensDefaults.h"

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

void SimFillDomeLowLight(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_LOW_LIGHT_CFG*>(block);
    record->byLowLightLimit = 0;
    record->byLowLightLimitLevel = 0;
}

void SimFillDomeFocus(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_FOCUSMODE_CFG*>(block);
    record->byFocusMode = 0;
    record->byAutoFocusMode = 0;
    record->wMinFocusDistance = 150;
    record->byZoomSpeedLevel = 5;
    record->byFocusSpeedLevel = 5;
    record->byOpticalZoom = 20;
    record->byDigitalZoom = 1;
}

void SimFillDomeInfrared(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_INFRARE_CFG*>(block);
    record->byIrControlMode = 0;
    record->byIrBrightness = 50;
    record->byIrSensitivity = 50;
    record->byIrTrigMode = 0;
    record->byIrBrightnessLimit = 80;
}

void SimFillDomeAeMode(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_AEMODECFG*>(block);
    record->byExposureModeSet = 1;
    record->iIrisSet = 16;
    record->iGainLimit = 30;
    record->byShutterSet = 20;
    record->byInitializeLens = 1;
}

}  // namespace kelosim
