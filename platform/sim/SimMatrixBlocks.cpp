#include "SimMatrixBlocks.h"

#include <cstring>
#include <string>
#include <vector>

#include "CSimDevice.h"
#include "CSimWorld.h"
#include "simctl/SimBackupControl.h"
#include "xrnetsdk/NetSdkCore.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkMatrix.h"

namespace kelosim {

namespace {
// Slot types of a fresh main panel, slot 1 first.
constexpr uint8_t kPanelSlots[] = {NET_DVR_SUBSYSTEM_DECODER, NET_DVR_SUBSYSTEM_DECODER, NET_DVR_SUBSYSTEM_DECODER,
                                   NET_DVR_SUBSYSTEM_DECODER, NET_DVR_SUBSYSTEM_ENCODER, NET_DVR_SUBSYSTEM_ENCODER,
                                   NET_DVR_SUBSYSTEM_INPUT};
}  // namespace

bool SimIsMatrixPanel(uint16_t deviceType) {
    switch (deviceType) {
        case 100:
        case 301:
        case 302:
        case 353:
        case 400:
        case 408:
            return true;
        default:
            return false;
    }
}

void SimFillMatrixSubsystems(const SConfigContext& ctx, int32_t, uint8_t* block) {
    if (!SimIsMatrixPanel(ctx.device->Desc().deviceType)) {
        return;
    }
    auto* all = reinterpret_cast<NET_DVR_ALLSUBSYSTEMINFO_V40*>(block);
    for (size_t i = 0; i < sizeof(kPanelSlots); ++i) {
        NET_DVR_SINGLESUBSYSTEMINFO_V40& entry = all->struSubSystemInfo[i];
        entry.bySubSystemType = kPanelSlots[i];
        entry.byChan = 4;
        entry.bySlotNum = static_cast<BYTE>(i + 1);
        PutText(reinterpret_cast<uint8_t*>(entry.struSubSystemIP.sIpV4), 0, sizeof(entry.struSubSystemIP.sIpV4),
                "192.0.2." + std::to_string(150 + i));
        entry.wSubSystemPort = 8000;
    }
}

void SimFillMatrixAbility(const SConfigContext& ctx, int32_t, uint8_t* block) {
    if (!SimIsMatrixPanel(ctx.device->Desc().deviceType)) {
        return;
    }
    auto* ability = reinterpret_cast<NET_DVR_VIDEOPLATFORM_ABILITY_V40*>(block);
    ability->byDecoderSubSystems = 4;
    ability->byEncoderSubSystems = 2;
    ability->byInputSubSystems = 1;
    ability->byRS485Num = 2;
    ability->byRS232Num = 1;
}

uint32_t SimMatrixAbility(int32_t login, char* out, uint32_t size) {
    std::vector<uint8_t> record(sizeof(NET_DVR_VIDEOPLATFORM_ABILITY_V40));
    if (out == nullptr || size < record.size()) {
        return NET_DVR_NOENOUGH_BUF;
    }
    const uint32_t error = CSimWorld::Instance().GetConfig(login, simctl::kMatrixAbility, 0, record.data(),
                                                           static_cast<uint32_t>(record.size()));
    if (error == 0) {
        std::memcpy(out, record.data(), record.size());
    }
    return error;
}

}  // namespace kelosim
