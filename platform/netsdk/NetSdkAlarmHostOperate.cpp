// The calls that operate an alarm panel: arming, disarming and bypassing
// zones, switching outputs, sirens and gates, and reading its battery.
#include <string>
#include <utility>

#include "CNetSdkCall.h"
#include "CSimAlarmPanelState.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkAlarmHost.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

using kelosim::CSimAlarmPanelState;
using EZoneAction = kelosim::CSimAlarmPanelState::EZoneAction;

DWORD OperateCheckLogin(LONG login) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    return kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
}

// The log names the zones a set selects, so a test sees what was acted on.
std::string ZonesOf(const NET_DVR_ALARMHOST_ZONE_SET* set) {
    if (set == nullptr) {
        return "zones=none";
    }
    std::string zones;
    for (int i = 0; i < NET_DVR_ALARMHOST_MAX_ZONES; ++i) {
        if (set->byIndex[i] != 0) {
            zones += (zones.empty() ? "" : ",") + std::to_string(i);
        }
    }
    return "zones=" + zones;
}

BOOL ZoneCall(const char* function, LONG login, const NET_DVR_ALARMHOST_ZONE_SET* set, EZoneAction action) {
    CNetSdkCall call(function, login, ZonesOf(set));
    DWORD error = call.Begin();
    if (error == 0) {
        error = OperateCheckLogin(login);
    }
    if (error == 0 && set == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = CSimAlarmPanelState::Instance().ZoneCommand(login, action, set->byIndex);
    }
    return call.Finish(error);
}

std::string Numbers(long first, long second = -1) {
    std::string text = "number=" + std::to_string(first);
    if (second >= 0) {
        text += " value=" + std::to_string(second);
    }
    return text;
}

// The log shows the control a test sent: the panel keeps none of it.
std::string AirConditionOf(const NET_DVR_AIR_CONDITION_PARAM* control) {
    if (control == nullptr) {
        return std::string();
    }
    return " size=" + std::to_string(control->dwSize) + " enable=" + std::to_string(control->byEnable) +
           " mode=" + std::to_string(control->byMode) + " temperature=" + std::to_string(control->byTemperature);
}

template <class Change>
BOOL NumberCall(const char* function, LONG login, std::string detail, Change change) {
    CNetSdkCall call(function, login, std::move(detail));
    DWORD error = call.Begin();
    if (error == 0) {
        error = OperateCheckLogin(login);
    }
    if (error == 0) {
        error = change();
    }
    return call.Finish(error);
}

}  // namespace

extern "C" {

BOOL NET_DVR_AlarmHostSetupAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return ZoneCall("NET_DVR_AlarmHostSetupAlarmChan", lUserID, lpZoneSet, EZoneAction::Arm);
}

BOOL NET_DVR_AlarmHostCloseAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return ZoneCall("NET_DVR_AlarmHostCloseAlarmChan", lUserID, lpZoneSet, EZoneAction::Disarm);
}

BOOL NET_DVR_BypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return ZoneCall("NET_DVR_BypassAlarmChan", lUserID, lpZoneSet, EZoneAction::Bypass);
}

BOOL NET_DVR_UnBypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return ZoneCall("NET_DVR_UnBypassAlarmChan", lUserID, lpZoneSet, EZoneAction::Unbypass);
}

BOOL NET_DVR_AlarmHostSubSystemCloseAlarmChan(LONG lUserID, LONG lSubSystemNum) {
    return NumberCall("NET_DVR_AlarmHostSubSystemCloseAlarmChan", lUserID, Numbers(lSubSystemNum),
                      [&] { return CSimAlarmPanelState::Instance().DisarmSubsystem(lUserID, lSubSystemNum); });
}

BOOL NET_DVR_AlarmHostClearAlarm(LONG lUserID, LONG lSubSystemNum) {
    return NumberCall("NET_DVR_AlarmHostClearAlarm", lUserID, Numbers(lSubSystemNum),
                      [&] { return CSimAlarmPanelState::Instance().ClearAlarm(lUserID, lSubSystemNum); });
}

BOOL NET_DVR_SetAlarmHostOut(LONG lUserID, LONG lAlarmOutPort, LONG lAlarmOutStatic) {
    return NumberCall("NET_DVR_SetAlarmHostOut", lUserID, Numbers(lAlarmOutPort, lAlarmOutStatic), [&] {
        return CSimAlarmPanelState::Instance().SetTrigger(lUserID, lAlarmOutPort, lAlarmOutStatic);
    });
}

BOOL NET_DVR_ControlGateway(LONG lUserID, LONG lGatewayIndex, DWORD dwStatic) {
    return NumberCall("NET_DVR_ControlGateway", lUserID, Numbers(lGatewayIndex, dwStatic),
                      [&] { return CSimAlarmPanelState::Instance().SetGate(lUserID, lGatewayIndex, dwStatic); });
}

BOOL NET_DVR_AlarmHostAssistantControl(LONG lUserID, DWORD dwType, DWORD dwNumber, DWORD dwCmdParam) {
    return NumberCall("NET_DVR_AlarmHostAssistantControl", lUserID,
                      "type=" + std::to_string(dwType) + " " + Numbers(dwNumber, dwCmdParam),
                      [&] { return CSimAlarmPanelState::Instance().SetSiren(lUserID, dwType, dwNumber, dwCmdParam); });
}

BOOL NET_DVR_SetAirCondition(LONG lUserID, LONG lAirConditionNo, LPNET_DVR_AIR_CONDITION_PARAM lpControl) {
    return NumberCall("NET_DVR_SetAirCondition", lUserID, Numbers(lAirConditionNo) + AirConditionOf(lpControl),
                      [&]() -> DWORD {
                          if (lpControl == nullptr) {
                              return NET_DVR_PARAMETER_ERROR;
                          }
                          return CSimAlarmPanelState::Instance().AirCondition(lUserID, lAirConditionNo);
                      });
}

BOOL NET_DVR_GetBatteryVoltage(LONG lUserID, float* pVoltage) {
    return NumberCall("NET_DVR_GetBatteryVoltage", lUserID, std::string(),
                      [&] { return CSimAlarmPanelState::Instance().Battery(lUserID, pVoltage); });
}

}  // extern "C"
