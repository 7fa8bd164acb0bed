#include "CAlarmIntegratedConfig.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "CYKRemErrorCode.h"
#include "LogSDKLastError.h"

namespace YKConfig {

namespace {

constexpr DWORD kSearchExternalModules = 2041;
constexpr DWORD kRegisterExternalModules = 2042;

void RecordSdkError() {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(NET_DVR_GetLastError()));
}

// A progress value of up to 4 bytes, little-endian as the SDK sends it;
// anything past them is not the value's.
int SessionValue(unsigned int type, const void* data, unsigned int length) {
    uint32_t value = 0;
    if (type == 1 && data != nullptr) {
        std::memcpy(&value, data, std::min<unsigned int>(length, sizeof(value)));
    }
    return static_cast<int>(value);
}

}  // namespace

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

// A session's callback writes into this object on the SDK's thread; one left
// running past it would write into freed memory.
CAlarmIntegratedConfig::~CAlarmIntegratedConfig() {
    StopAutoSearchExternalMoudle();
    StopAutoRegisterExternalMoudle();
}

int CAlarmIntegratedConfig::StartAutoSearchExternalMoudle() {
    m_lSearchHandle =
        NET_DVR_StartRemoteConfig(m_lUserID, kSearchExternalModules, nullptr, 0, &fAutoSearchCallback, this);
    if (m_lSearchHandle < 0) {
        RecordSdkError();
        return -1;
    }
    return m_lSearchHandle;
}

int CAlarmIntegratedConfig::StopAutoSearchExternalMoudle() {
    if (m_lSearchHandle < 0) {
        return 0;
    }
    if (!NET_DVR_StopRemoteConfig(m_lSearchHandle)) {
        RecordSdkError();
        return 0;
    }
    m_lSearchHandle = -1;
    return 1;
}

int CAlarmIntegratedConfig::StartAutoRegisterExternalMoudle() {
    m_lRegisterHandle =
        NET_DVR_StartRemoteConfig(m_lUserID, kRegisterExternalModules, nullptr, 0, &fAutoRegisterCallback, this);
    if (m_lRegisterHandle < 0) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

int CAlarmIntegratedConfig::StopAutoRegisterExternalMoudle() {
    if (m_lRegisterHandle < 0) {
        return 0;
    }
    if (!NET_DVR_StopRemoteConfig(m_lRegisterHandle)) {
        RecordSdkError();
        return 0;
    }
    m_lRegisterHandle = -1;
    return 1;
}

void CAlarmIntegratedConfig::fAutoSearchCallback(unsigned int type, void* data, unsigned int length, void* user) {
    if (user != nullptr) {
        static_cast<CAlarmIntegratedConfig*>(user)->m_iSearchState = SessionValue(type, data, length);
    }
}

void CAlarmIntegratedConfig::fAutoRegisterCallback(unsigned int type, void* data, unsigned int length, void* user) {
    if (user != nullptr) {
        static_cast<CAlarmIntegratedConfig*>(user)->m_iRegisterState = SessionValue(type, data, length);
    }
}

}  // namespace YKConfig
