#include "SimAlarmBlocks.h"

#include <algorithm>

#include "CSimDevice.h"
#include "SimChannelBlocks.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

bool SimHasAlarmInput(const SDeviceDesc& desc, int32_t alarmIn) {
    return (alarmIn >= desc.firstAlarmInput && alarmIn < desc.firstAlarmInput + desc.alarmInputs) ||
           SimHasIpAlarmInput(desc, alarmIn);
}

bool SimHasAlarmOutput(const SDeviceDesc& desc, int32_t alarmOut) {
    if (alarmOut >= 0 && alarmOut < desc.alarmOutputs) {
        return true;
    }
    for (const SIpAlarmInDesc& output : desc.ipAlarmOutputs) {
        if (NET_DVR_IP_ALARMIN_BASE + output.index == alarmOut) {
            return true;
        }
    }
    return false;
}

void SimFillIpAlarmOutTable(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* table = reinterpret_cast<NET_DVR_IPALARMOUTCFG*>(block);
    for (const SIpAlarmInDesc& output : ctx.device->Desc().ipAlarmOutputs) {
        NET_DVR_IPALARMOUTINFO& entry = table->struIPAlarmOutInfo[output.index];
        entry.byIPID = static_cast<BYTE>(output.ipDevice);
        entry.byAlarmOut = static_cast<BYTE>(output.input);
    }
}

void SimFillIpAlarmInList(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* list = reinterpret_cast<NET_DVR_IPALARMINCFG_V40*>(block);
    DWORD slots = 0;
    for (const SIpAlarmInDesc& input : ctx.device->Desc().ipAlarmInputs) {
        NET_DVR_IPALARMININFO_V40& entry = list->struIPAlarmInInfo[input.index];
        entry.dwIPID = static_cast<DWORD>(input.ipDevice);
        entry.dwAlarmIn = static_cast<DWORD>(input.input);
        slots = std::max<DWORD>(slots, static_cast<DWORD>(input.index) + 1);
    }
    list->dwCurIPAlarmInNum = slots;
}

void SimFillIpAlarmOutList(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* list = reinterpret_cast<NET_DVR_IPALARMOUTCFG_V40*>(block);
    DWORD slots = 0;
    for (const SIpAlarmInDesc& output : ctx.device->Desc().ipAlarmOutputs) {
        NET_DVR_IPALARMOUTINFO_V40& entry = list->struIPAlarmOutInfo[output.index];
        entry.dwIPID = static_cast<DWORD>(output.ipDevice);
        entry.dwAlarmOut = static_cast<DWORD>(output.input);
        slots = std::max<DWORD>(slots, static_cast<DWORD>(output.index) + 1);
    }
    list->dwCurIPAlarmOutNum = slots;
}

}  // namespace kelosim
