#include "xrnetsdk/NetSdkAlarmHost.h"

#include <cstring>
#include <string>
#include <utility>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

DWORD AlarmHostCheckLogin(LONG login) {
    kelosim::SDeviceDesc desc;
    int64_t clock = 0;
    return kelosim::CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
}

// The panel's own calls that the simulated panels do not answer yet: each
// is still a call of the log, refused for a missing login or record first,
// so a client's error handling meets what the SDK would give it.
BOOL AlarmHostUnanswered(const char* function, LONG login, const void* record, std::string detail = std::string()) {
    CNetSdkCall call(function, login, std::move(detail));
    DWORD error = call.Begin();
    if (error == 0) {
        error = AlarmHostCheckLogin(login);
    }
    if (error == 0) {
        error = record == nullptr ? NET_DVR_PARAMETER_ERROR : NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

// A call whose arguments are plain numbers has nothing to miss.
const char kNoRecord[] = "";

std::string Numbers(long first, long second = -1) {
    std::string text = "number=" + std::to_string(first);
    if (second >= 0) {
        text += " value=" + std::to_string(second);
    }
    return text;
}

}  // namespace

extern "C" {

// The panels know no RS-485 device types yet: the type list comes back
// empty, and so every type's protocol list is unknown.
BOOL NET_DVR_GetDeviceTypeList(LONG lUserID, LPNET_DVR_DEVICE_TYPE_LIST lpDeviceTypeList) {
    CNetSdkCall call("NET_DVR_GetDeviceTypeList", lUserID);
    DWORD error = call.Begin();
    if (error == 0) {
        error = AlarmHostCheckLogin(lUserID);
    }
    if (error == 0 && (lpDeviceTypeList == nullptr || lpDeviceTypeList->dwSize != sizeof(*lpDeviceTypeList))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        std::memset(lpDeviceTypeList, 0, sizeof(*lpDeviceTypeList));
        lpDeviceTypeList->dwSize = sizeof(*lpDeviceTypeList);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDeviceProtoList(LONG lUserID, LONG lDeviceType, LPNET_DVR_DEVICE_PROTO_LIST lpProtoList) {
    CNetSdkCall call("NET_DVR_GetDeviceProtoList", lUserID, "type=" + std::to_string(lDeviceType));
    DWORD error = call.Begin();
    if (error == 0) {
        error = AlarmHostCheckLogin(lUserID);
    }
    if (error == 0 && (lpProtoList == nullptr || lpProtoList->dwSize != sizeof(*lpProtoList))) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = NET_DVR_NOSUPPORT;
    }
    return call.Finish(error);
}

BOOL NET_DVR_AlarmHostSetupAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return AlarmHostUnanswered("NET_DVR_AlarmHostSetupAlarmChan", lUserID, lpZoneSet);
}

BOOL NET_DVR_AlarmHostCloseAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return AlarmHostUnanswered("NET_DVR_AlarmHostCloseAlarmChan", lUserID, lpZoneSet);
}

BOOL NET_DVR_BypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return AlarmHostUnanswered("NET_DVR_BypassAlarmChan", lUserID, lpZoneSet);
}

BOOL NET_DVR_UnBypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet) {
    return AlarmHostUnanswered("NET_DVR_UnBypassAlarmChan", lUserID, lpZoneSet);
}

BOOL NET_DVR_AlarmHostSubSystemCloseAlarmChan(LONG lUserID, LONG lSubSystemNum) {
    return AlarmHostUnanswered("NET_DVR_AlarmHostSubSystemCloseAlarmChan", lUserID, kNoRecord, Numbers(lSubSystemNum));
}

BOOL NET_DVR_AlarmHostClearAlarm(LONG lUserID, LONG lSubSystemNum) {
    return AlarmHostUnanswered("NET_DVR_AlarmHostClearAlarm", lUserID, kNoRecord, Numbers(lSubSystemNum));
}

BOOL NET_DVR_SetAlarmHostOut(LONG lUserID, LONG lAlarmOutPort, LONG lAlarmOutStatic) {
    return AlarmHostUnanswered("NET_DVR_SetAlarmHostOut", lUserID, kNoRecord, Numbers(lAlarmOutPort, lAlarmOutStatic));
}

BOOL NET_DVR_ControlGateway(LONG lUserID, LONG lGatewayIndex, DWORD dwStatic) {
    return AlarmHostUnanswered("NET_DVR_ControlGateway", lUserID, kNoRecord, Numbers(lGatewayIndex, dwStatic));
}

BOOL NET_DVR_AlarmHostAssistantControl(LONG lUserID, DWORD dwType, DWORD dwNumber, DWORD dwCmdParam) {
    return AlarmHostUnanswered("NET_DVR_AlarmHostAssistantControl", lUserID, kNoRecord,
                               "type=" + std::to_string(dwType) + " " + Numbers(dwNumber, dwCmdParam));
}

BOOL NET_DVR_SetAirCondition(LONG lUserID, LONG lAirConditionNo, LPNET_DVR_AIR_CONDITION_PARAM lpControl) {
    return AlarmHostUnanswered("NET_DVR_SetAirCondition", lUserID, lpControl, Numbers(lAirConditionNo));
}

BOOL NET_DVR_GetBatteryVoltage(LONG lUserID, float* pVoltage) {
    return AlarmHostUnanswered("NET_DVR_GetBatteryVoltage", lUserID, pVoltage);
}

}  // extern "C"
