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
    const SDeviceDesc& desc = ctx.device->Desc();
    if (!SimIsMatrixPanel(desc.deviceType)) {
        return;
    }
    auto* all = reinterpret_cast<NET_DVR_ALLSUBSYSTEMINFO_V40*>(block);
    if (desc.boards.empty()) {
        for (size_t i = 0; i < sizeof(kPanelSlots); ++i) {
            NET_DVR_SUBSYSTEMINFO_V40& entry = all->struSubSystemInfo[i];
            entry.bySubSystemType = kPanelSlots[i];
            entry.byChan = 4;
            entry.bySlotNum = static_cast<BYTE>(i + 1);
            PutText(reinterpret_cast<uint8_t*>(entry.struSubSystemIP.sIpV4), 0, sizeof(entry.struSubSystemIP.sIpV4),
                    "192.0.2." + std::to_string(150 + i));
            entry.wSubSystemPort = 8000;
        }
        return;
    }
    // The boards as the panel lists them, one record each in the given
    // order; their network is the panel's own LAN.
    for (size_t i = 0; i < desc.boards.size() && i < NET_DVR_MAX_SUBSYSTEM_NUM_V40; ++i) {
        const SMatrixBoardDesc& board = desc.boards[i];
        NET_DVR_SUBSYSTEMINFO_V40& entry = all->struSubSystemInfo[i];
        entry.bySubSystemType = static_cast<BYTE>(board.type);
        entry.bySlotNum = static_cast<BYTE>(board.slot);
        PutText(reinterpret_cast<uint8_t*>(entry.struSubSystemIP.sIpV4), 0, sizeof(entry.struSubSystemIP.sIpV4) - 1,
                board.address);
        PutText(reinterpret_cast<uint8_t*>(entry.struSubSystemIPMask.sIpV4), 0,
                sizeof(entry.struSubSystemIPMask.sIpV4) - 1, "255.255.255.0");
        PutText(reinterpret_cast<uint8_t*>(entry.struGatewayIpAddr.sIpV4), 0, sizeof(entry.struGatewayIpAddr.sIpV4) - 1,
                "192.0.2.1");
        entry.wSubSystemPort = board.port;
        PutText(entry.sUserName, 0, sizeof(entry.sUserName) - 1, board.user);
        PutText(entry.sPassword, 0, sizeof(entry.sPassword) - 1, board.password);
        PutText(entry.sSerialNumber, 0, sizeof(entry.sSerialNumber) - 1, board.serial);
    }
}

void SimFillMatrixAbility(const SConfigContext& ctx, int32_t, uint8_t* block) {
    const SDeviceDesc& desc = ctx.device->Desc();
    if (!SimIsMatrixPanel(desc.deviceType)) {
        return;
    }
    auto* ability = reinterpret_cast<NET_DVR_VIDEOPLATFORM_ABILITY_V40*>(block);
    ability->bySupportNat = desc.nat ? 1 : 0;
    ability->byRS485Num = 2;
    ability->byRS232Num = 1;
    if (desc.boards.empty()) {
        ability->byDecoderSubSystems = 4;
        ability->byEncoderSubSystems = 2;
        ability->byInputSubSystems = 1;
        return;
    }
    // Server boards have no count of their own: the last one holds them.
    for (const SMatrixBoardDesc& board : desc.boards) {
        BYTE* count = nullptr;
        switch (board.type) {
            case NET_DVR_SUBSYSTEM_DECODER:
                count = &ability->byDecoderSubSystems;
                break;
            case NET_DVR_SUBSYSTEM_ENCODER:
                count = &ability->byEncoderSubSystems;
                break;
            case NET_DVR_SUBSYSTEM_ALARM:
                count = &ability->byAlarmSubSystems;
                break;
            default:
                count = &ability->byBackupSubSystems;
                break;
        }
        ++*count;
    }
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
