#include "SimChannelBlocks.h"

#include "CSimDevice.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkChannelCfg.h"
#include "xrnetsdk/NetSdkIpParam.h"

namespace kelosim {

namespace {

const SIpAlarmInDesc* ChannelBlocksIpAlarmIn(const SDeviceDesc& desc, int32_t alarmIn) {
    for (const SIpAlarmInDesc& input : desc.ipAlarmInputs) {
        if (NET_DVR_IP_ALARMIN_BASE + input.index == alarmIn) {
            return &input;
        }
    }
    return nullptr;
}

}  // namespace

bool SimHasIpAlarmInput(const SDeviceDesc& desc, int32_t alarmIn) {
    return ChannelBlocksIpAlarmIn(desc, alarmIn) != nullptr;
}

void SimFillIpAlarmInTable(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* table = reinterpret_cast<NET_DVR_IPALARMINCFG*>(block);
    for (const SIpAlarmInDesc& input : ctx.device->Desc().ipAlarmInputs) {
        NET_DVR_IPALARMININFO& entry = table->struIPAlarmInInfo[input.index];
        entry.byIPID = static_cast<BYTE>(input.ipDevice);
        entry.byAlarmIn = static_cast<BYTE>(input.input);
    }
}

void SimFillIpAlarmInput(const SConfigContext& ctx, int32_t alarmIn, uint8_t* block) {
    const SIpAlarmInDesc* input = ChannelBlocksIpAlarmIn(ctx.device->Desc(), alarmIn);
    if (input != nullptr) {
        PutText(block, offsetof(NET_DVR_ALARMINCFG_V30, sAlarmInName), 32, input->name);
    }
}

void SimFillNetDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_NET_DISKCFG*>(block);
    for (const SNetDiskDesc& disk : ctx.device->Desc().netDisks) {
        NET_DVR_SINGLE_NET_DISK_INFO& entry = cfg->struNetDiskParam[disk.index];
        PutText(entry.sIpV4, 0, sizeof(entry.sIpV4), disk.address);
        PutText(entry.sDirectory, 0, sizeof(entry.sDirectory), disk.directory);
        entry.wNetDiskPort = disk.port;
    }
}

}  // namespace kelosim
