#include "SimLedScreen.h"

#include <cstring>

#include "CSimDevice.h"
#include "CSimWorld.h"
#include "SimAlarmPanel.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

void SimFillLedScreen(const SConfigContext&, int32_t, uint8_t* block) {
    PutText(block, offsetof(NET_DVR_LED_SCREEN_CFG, sLEDName), 32, "Lobby LED");
    PutU8(block, offsetof(NET_DVR_LED_SCREEN_CFG, byColor), 2);
    PutU8(block, offsetof(NET_DVR_LED_SCREEN_CFG, byDataPolarity), 1);
    PutU8(block, offsetof(NET_DVR_LED_SCREEN_CFG, byOEPolarity), 0);
    PutU8(block, offsetof(NET_DVR_LED_SCREEN_CFG, byScanMode), 1);
    PutU16(block, offsetof(NET_DVR_LED_SCREEN_CFG, wLEDWidth), 64);
    PutU16(block, offsetof(NET_DVR_LED_SCREEN_CFG, wLEDHeight), 32);
}

void SimFillLedContent(const SConfigContext&, int32_t, uint8_t* block) {
    PutText(block, offsetof(NET_DVR_LED_CONTENT_CFG, sLEDContent), 512, "Welcome");
    PutU8(block, offsetof(NET_DVR_LED_CONTENT_CFG, byContentAct), 1);
    PutU8(block, offsetof(NET_DVR_LED_CONTENT_CFG, byContentSpeed), 4);
    PutU8(block, offsetof(NET_DVR_LED_CONTENT_CFG, byContentStayTime), 3);
}

void SimFillLedStatus(const SConfigContext&, int32_t, uint8_t* block) {
    PutU8(block, offsetof(NET_DVR_LED_STATUS, bySwitchState), 1);
    PutU8(block, offsetof(NET_DVR_LED_STATUS, byBrightValue), 8);
}

void SimFillLedSwitchTimes(const SConfigContext&, int32_t, uint8_t* block) {
    // On 7:00 to 22:30 every day; the second time kept but not in use.
    const struct {
        uint32_t valid;
        uint32_t onHour, onMinute, offHour, offMinute;
    } entries[] = {{1, 7, 0, 22, 30}, {2, 12, 15, 13, 45}};
    for (size_t i = 0; i < sizeof(entries) / sizeof(entries[0]); ++i) {
        const size_t at = offsetof(NET_DVR_LED_SWITCH_TIME, struTimeSwitch) + i * sizeof(NET_DVR_LED_SWITCH_ENTRY);
        PutU8(block, at + offsetof(NET_DVR_LED_SWITCH_ENTRY, byValid), entries[i].valid);
        const size_t on = at + offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOn);
        const size_t off = at + offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOff);
        PutU8(block, on + offsetof(NET_DVR_TIME_EX, byHour), entries[i].onHour);
        PutU8(block, on + offsetof(NET_DVR_TIME_EX, byMinute), entries[i].onMinute);
        PutU8(block, off + offsetof(NET_DVR_TIME_EX, byHour), entries[i].offHour);
        PutU8(block, off + offsetof(NET_DVR_TIME_EX, byMinute), entries[i].offMinute);
    }
}

void SimFillLedBrightness(const SConfigContext&, int32_t, uint8_t* block) {
    PutU8(block, offsetof(NET_DVR_LED_BRIGHTNESS_STEP, byValid), 1);
    // Dim at night, bright at midday.
    const uint32_t segments[] = {2, 4, 8, 12, 16, 12, 8, 4};
    for (size_t i = 0; i < sizeof(segments) / sizeof(segments[0]); ++i) {
        PutU8(block, offsetof(NET_DVR_LED_BRIGHTNESS_STEP, byValue) + i, segments[i]);
    }
}

bool SimTakesLedControl(uint32_t command) {
    return command == NET_DVR_TURNON_LED || command == NET_DVR_TURNOFF_LED || command == NET_DVR_LED_BRIGHTNESS_ADJUST;
}

uint32_t SimLedControl(int32_t login, uint32_t command, const void* block, uint32_t size) {
    NET_DVR_LED_CONTROL control;
    if (block == nullptr || size != sizeof(control)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::memcpy(&control, block, sizeof(control));
    if (control.dwSize != sizeof(control)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    CSimWorld& world = CSimWorld::Instance();
    const std::string device = world.DeviceIdOfLogin(login);
    if (device.empty()) {
        return NET_DVR_USERNOTEXIST;
    }
    return world.ChangeDevice(device, NET_DVR_USERNOTEXIST, [&](CSimDevice& simDevice) -> uint32_t {
        if (!SimIsAlarmHost(simDevice.Desc().deviceType)) {
            return NET_DVR_NOSUPPORT;
        }
        SConfigContext ctx;
        ctx.device = &simDevice;
        ctx.world = &world;
        ctx.now = world.Clock().Now();
        std::vector<uint8_t>& status = simDevice.Block(*CSimConfigRegistry::FindRead(NET_DVR_GET_LED_STATUS), 0, ctx);
        if (status.size() != sizeof(NET_DVR_LED_STATUS)) {
            return NET_DVR_PARAMETER_ERROR;
        }
        if (command == NET_DVR_LED_BRIGHTNESS_ADJUST) {
            PutU8(status.data(), offsetof(NET_DVR_LED_STATUS, byBrightValue), control.byBrightness);
        } else {
            PutU8(status.data(), offsetof(NET_DVR_LED_STATUS, bySwitchState), command == NET_DVR_TURNON_LED ? 1 : 2);
        }
        return 0;
    });
}

}  // namespace kelosim
