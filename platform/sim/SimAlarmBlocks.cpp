#include "SimAlarmBlocks.h"

#include <algorithm>

#include <cstdio>
#include <cstring>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "SimChannelBlocks.h"
#include "xrnetsdk/NetSdkAlarmInV40.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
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

namespace {

// Every day armed from 00:00 to 24:00 in slot 0, the other slots unused.
void AlarmBlocksAllDay(uint8_t* week) {
    std::memset(week, 0, NET_DVR_MAX_DAYS * NET_DVR_MAX_TIMESEGMENT_V30 * 4);
    for (int day = 0; day < NET_DVR_MAX_DAYS; ++day) {
        uint8_t* slot = week + day * NET_DVR_MAX_TIMESEGMENT_V30 * 4;
        slot[2] = 24;
    }
}

const SIpAlarmInDesc* AlarmBlocksIpEntry(const std::vector<SIpAlarmInDesc>& entries, int32_t number) {
    for (const SIpAlarmInDesc& entry : entries) {
        if (NET_DVR_IP_ALARMIN_BASE + entry.index == number) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

void SimFillAlarmInV40(const SConfigContext& ctx, int32_t alarmIn, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_ALARMINCFG_V40*>(block);
    // Nothing linked: the lists hold their end marks.
    std::memset(record->dwRelAlarmOut, 0xFF, sizeof(record->dwRelAlarmOut));
    std::memset(record->dwRelRecordChan, 0xFF, sizeof(record->dwRelRecordChan));
    std::memset(record->struPreset, 0xFF, sizeof(record->struPreset));
    std::memset(record->struCruise, 0xFF, sizeof(record->struCruise));
    std::memset(record->struPtzTrack, 0xFF, sizeof(record->struPtzTrack));
    record->dwMaxRelAlarmOutNum = NET_DVR_MAX_ALARMIN_OUTPUTS_V40;
    const SDeviceDesc& desc = ctx.device->Desc();
    if (const SIpAlarmInDesc* input = AlarmBlocksIpEntry(desc.ipAlarmInputs, alarmIn)) {
        PutText(block, offsetof(NET_DVR_ALARMINCFG_V40, sAlarmInName), 32, input->name);
        return;
    }
    char name[32];
    std::snprintf(name, sizeof(name), "Alarm Input %d", alarmIn - desc.firstAlarmInput + 1);
    PutText(block, offsetof(NET_DVR_ALARMINCFG_V40, sAlarmInName), 32, name);
    record->byAlarmInStatus = 0;
    record->byAlarmInEnable = 1;
    record->dwHandleType = 0x1;
    AlarmBlocksAllDay(record->struAlarmTime);
}

void SimFillAlarmOut(const SConfigContext& ctx, int32_t alarmOut, uint8_t* block) {
    auto* record = reinterpret_cast<NET_DVR_ALARMOUTCFG_V30*>(block);
    const SIpAlarmInDesc* output = AlarmBlocksIpEntry(ctx.device->Desc().ipAlarmOutputs, alarmOut);
    if (output != nullptr) {
        PutText(block, offsetof(NET_DVR_ALARMOUTCFG_V30, sAlarmOutName), 32, output->name);
    } else {
        char name[32];
        std::snprintf(name, sizeof(name), "Alarm Output %d", alarmOut + 1);
        PutText(block, offsetof(NET_DVR_ALARMOUTCFG_V30, sAlarmOutName), 32, name);
    }
    record->dwAlarmOutDelay = 2;  // 30 s
    AlarmBlocksAllDay(record->struAlarmOutTime);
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
