#include "SimNPlusOneDefaults.h"

#include "CSimDevice.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace kelosim {

namespace {

constexpr DWORD kSimStandbyServes = 4;

}  // namespace

void SimFillNPlusOneMode(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* mode = reinterpret_cast<NET_DVR_N_PLUS_ONE_WORK_MODE_CFG*>(block);
    mode->byWorkMode = ctx.device != nullptr ? static_cast<BYTE>(ctx.device->Desc().nPlusOne.mode) : 0;
}

void SimFillMachineMaxNum(const SConfigContext&, int32_t, uint8_t* block) {
    reinterpret_cast<NET_DVR_MACHINE_MAX_NUM_CFG*>(block)->dwMaxNum = kSimStandbyServes;
}

void SimFillDataCallback(const SConfigContext&, int32_t, uint8_t* block) {
    auto* callback = reinterpret_cast<NET_DVR_DATA_CALLBACK_CFG*>(block);
    callback->byEnable = 1;
    callback->byDelDataEnable = 0;
}

}  // namespace kelosim
