#include "CAlarmIntegratedConfig.h"

#include <cstring>

#include "CYKRemErrorCode.h"
#include "LogSDKLastError.h"

namespace YKConfig {

int CAlarmIntegratedConfig::GetDeviceTypeList(NET_DVR_DEVICE_TYPE_LIST& list) {
    NET_DVR_DEVICE_TYPE_LIST local;
    std::memset(&local, 0, sizeof(local));
    local.dwSize = sizeof(local);
    if (!NET_DVR_GetDeviceTypeList(m_lUserID, &local)) {
        LogSDKLastError("NET_DVR_GetDeviceTypeList", -1);
        return 0;
    }
    std::memcpy(&list, &local, sizeof(list));
    return 1;
}

int CAlarmIntegratedConfig::GetDeviceProtoList(int deviceType, NET_DVR_DEVICE_PROTO_LIST& list) {
    // Zeroed whole, where the SDK's callers only set the size: what the
    // panel leaves out must not be stack garbage in the page's list.
    NET_DVR_DEVICE_PROTO_LIST local;
    std::memset(&local, 0, sizeof(local));
    local.dwSize = sizeof(local);
    if (!NET_DVR_GetDeviceProtoList(m_lUserID, deviceType, &local)) {
        LogSDKLastError("NET_DVR_GetDeviceProtoList", deviceType);
        return 0;
    }
    std::memcpy(&list, &local, sizeof(list));
    return 1;
}

int CAlarmIntegratedConfig::GetAlarmHostStruAbility(NET_DVR_ALARMHOST_ABILITY& ability) {
    ability.dwSize = sizeof(ability);
    NET_DVR_ALARMHOST_ABILITY local;
    std::memset(&local, 0, sizeof(local));
    local.dwSize = sizeof(local);
    if (!NET_DVR_GetDeviceAbility(m_lUserID, NET_DVR_GET_ALARMHOST_ABILITY, nullptr, 0, reinterpret_cast<char*>(&local),
                                  sizeof(local))) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
        return 0;
    }
    std::memcpy(&ability, &local, sizeof(ability));
    return 1;
}

}  // namespace YKConfig
