/*
 * Fills a dome's park action with fixed defaults, setting delay and preset even while it is
 * disabled, so that enabling it needs no other field.
 */
#include "SimPtzParkAction.h"

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

const LONG kSimParkSeconds = 30;
const WORD kSimParkPreset = 5;
const WORD kSimParkPresetNumber = 1;

}  // namespace

void SimFillPtzParkAction(const SConfigContext&, int32_t, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_PTZ_PARKACTION_CFG*>(block);
    record->byEnable = 0;
    record->iParkTime = kSimParkSeconds;
    record->wActionType = kSimParkPreset;
    record->wID = kSimParkPresetNumber;
}

}  // namespace kelosim
