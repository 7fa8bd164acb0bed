#include "SimPanelUsers.h"

#include <cstring>
#include <string>

#include "CSimDevice.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"

namespace kelosim {

namespace {

// Offsets of the SDK's panel user records.
constexpr size_t kUserName = 4;
constexpr size_t kUserPassword = 36;
constexpr size_t kUserIpv4 = 52;
constexpr size_t kUserMac = 196;
constexpr size_t kUserLevel = 202;
constexpr size_t kUserArm = 203;
constexpr size_t kUserDisarm = 204;
constexpr size_t kUserBypass = 205;
constexpr size_t kUserRights = 206;   // right 100 + n at entry n
constexpr size_t kUserBitmaps = 238;  // preview, record, playback, PTZ: 8 bytes each
constexpr size_t kKeypadPermission = 52;

bool SimPanelUsersOnPanel(const SConfigContext& ctx) {
    return ctx.device != nullptr && SimIsAlarmHost(ctx.device->Desc().deviceType);
}

}  // namespace

void SimFillPanelNetUser(const SConfigContext& ctx, int32_t number, uint8_t* block) {
    if (!SimPanelUsersOnPanel(ctx)) {
        return;
    }
    if (number == 1) {
        PutText(block, kUserName, 32, "admin");
        PutText(block, kUserPassword, 16, "Demo12345");
        PutText(block, kUserIpv4, 16, "0.0.0.0");
        PutU8(block, kUserLevel, 1);
        PutU8(block, kUserArm, 1);
        PutU8(block, kUserDisarm, 1);
        PutU8(block, kUserBypass, 1);
        std::memset(block + kUserRights, 1, 16);
        std::memset(block + kUserBitmaps, 0xFF, 32);
    } else if (number == 2) {
        static const uint8_t mac[6] = {0x02, 0x4b, 0x53, 0x00, 0x01, 0x02};
        PutText(block, kUserName, 32, "guard");
        PutText(block, kUserPassword, 16, "Guard2468");
        PutText(block, kUserIpv4, 16, "198.51.100.50");
        std::memcpy(block + kUserMac, mac, sizeof(mac));
        PutU8(block, kUserArm, 1);
        PutU8(block, kUserDisarm, 1);
        PutU8(block, kUserRights + 3, 1);  // getConfig
    }
}

void SimFillPanelKeypadUser(const SConfigContext& ctx, int32_t number, uint8_t* block) {
    if (!SimPanelUsersOnPanel(ctx)) {
        return;
    }
    if (number == 0) {
        PutText(block, kUserName, 32, "installer");
        PutText(block, kUserPassword, 16, "1234");
    } else if (number >= 1 && number <= 4) {
        PutText(block, kUserName, 32, "Operator" + std::to_string(number));
        PutText(block, kUserPassword, 16, std::string(4, static_cast<char>('0' + number)));
        PutU8(block, kKeypadPermission, static_cast<uint32_t>(3 * number));
    }
}

}  // namespace kelosim
