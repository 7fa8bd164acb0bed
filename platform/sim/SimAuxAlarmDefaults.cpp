/*
 * Gives a device's auxiliary alarm block its starting entries, provided the device description
 * holds an ability of type 10 without an error. Without a device or such an ability, the block is
 * left as it came.
 */
#include "SimAuxAlarmDefaults.h"

#include <string>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

constexpr uint32_t kSimAlarmAbilityType = 10;

// An entry of the right type with a nonzero error does not end the search, so a later one with
// error 0 still counts.
bool SimAnswersAlarmDocument(const SDeviceDesc& desc) {
    for (const SAbilityDesc& ability : desc.abilities) {
        if (ability.type == kSimAlarmAbilityType && ability.error == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SimFillAuxAlarms(const SConfigContext& ctx, int32_t, uint8_t* block) {
    if (ctx.device == nullptr || !SimAnswersAlarmDocument(ctx.device->Desc())) {
        return;
    }
    auto* cfg = reinterpret_cast<NET_IPC_AUX_ALARMCFG*>(block);
    NET_IPC_AUX_ALARM_ENTRY& pir = cfg->struAlarm[0];
    pir.byAlarmType = NET_IPC_AUX_ALARM_PIR;
    NET_IPC_PIR_ALARM_SECTION& pirSection = pir.uAlarm.struPIRAlarm;
    PutText(pirSection.struPIRAlarm.byAlarmName, 0, sizeof(pirSection.struPIRAlarm.byAlarmName), "PIR");
    pirSection.struPIRAlarm.byAlarmHandle = 1;
    // One segment from 0:00 to 24:00 covers the day; the day's other segments are not written.
    for (auto& day : pirSection.struAlarmTime) {
        day[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    }

    NET_IPC_AUX_ALARM_ENTRY& wireless = cfg->struAlarm[1];
    wireless.byAlarmType = NET_IPC_AUX_ALARM_WIRELESS;
    for (int k = 0; k < NET_IPC_AUX_WIRELESS_ALARMS; ++k) {
        NET_IPC_SINGLE_WIRELESS_ALARMCFG& alarm = wireless.uAlarm.struWirelessAlarm.struWirelessAlarm[k];
        // Names count from 1 while k counts from 0, so k = 0 gives "Wireless 1".
        PutText(alarm.byAlarmName, 0, sizeof(alarm.byAlarmName), "Wireless " + std::to_string(k + 1));
    }

    cfg->struAlarm[2].byAlarmType = NET_IPC_AUX_ALARM_CALLHELP;
}

}  // namespace kelosim
