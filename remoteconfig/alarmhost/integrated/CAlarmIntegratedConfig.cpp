#include "CAlarmIntegratedConfig.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "HubErrorStore.h"
#include "LogSDKLastError.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

namespace {

constexpr DWORD kSearchExternalModules = 2041;
constexpr DWORD kRegisterExternalModules = 2042;
constexpr unsigned int kPanelListPollMs = 5;
constexpr char kPanelZoneListName[] = "NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM";
constexpr char kPanelTriggerListName[] = "NET_DVR_GET_ALARMHOST_TRIGGER_LIST";

// A progress value of up to 4 bytes, little-endian as the SDK sends it;
// anything past them is not the value's.
int SessionValue(unsigned int type, const void* data, unsigned int length) {
    uint32_t value = 0;
    if (type == 1 && data != nullptr) {
        std::memcpy(&value, data, std::min<unsigned int>(length, sizeof(value)));
    }
    return static_cast<int>(value);
}

// How a list session ended, once the loop left it: the panel's own end
// (1002) is the one whole list. A break-off (1003, another status, a fetch
// the SDK failed) is logged with the SDK's reason; a list longer than any
// panel's with a data error, as the SDK has no reason then.
bool PanelListEnded(LONG status, bool overflow, const char* list, int channel) {
    const std::string name = std::string("NET_DVR_GetNextRemoteConfig:") + list;
    if (overflow) {
        const int error = NET_DVR_NETWORK_ERRORDATA;
        if (channel == -1) {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "AlarmDevice: Call %s failed. Last Error: %d", name.c_str(), error);
        } else {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "AlarmDevice: Call %s failed. Channel: %d. Last Error: %d",
                               name.c_str(), channel, error);
        }
        RecordHubError(1, error);
        return false;
    }
    if (status != NET_SDK_GET_NEXT_STATUS_FINISH) {
        LogSDKLastError(name.c_str(), channel);
        return false;
    }
    return true;
}

}  // namespace

int CAlarmIntegratedConfig::GetSubsystemZoneList(int subsystem, std::vector<int>& zones) {
    NET_DVR_ZONE_LIST_COND condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.bySubSystemNo = static_cast<BYTE>(subsystem);
    const LONG handle = NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM, &condition,
                                                  sizeof(condition), nullptr, nullptr);
    if (handle == -1) {
        LogSDKLastError((std::string("NET_DVR_StartRemoteConfig:") + kPanelZoneListName).c_str(), subsystem);
        return 0;
    }
    zones.clear();
    LONG status = -1;
    bool overflow = false;
    for (;;) {
        NET_DVR_ALARMIN_PARAM item;
        std::memset(&item, 0, sizeof(item));
        item.dwSize = sizeof(item);
        status = NET_DVR_GetNextRemoteConfig(handle, &item, sizeof(item));
        if (status == NET_SDK_GET_NEXT_STATUS_NEED_WAIT) {
            ZUL_Sleep(kPanelListPollMs);
            continue;
        }
        if (status != NET_SDK_GET_NEXT_STATUS_SUCCESS) {
            break;
        }
        // Each zone is one poll and one pause on the GUI thread: a panel
        // that lists without end must not hold it for ever.
        if (zones.size() >= NET_DVR_ALARMHOST_MAX_ZONES) {
            overflow = true;
            break;
        }
        zones.push_back(item.wZoneIndex);
        ZUL_Sleep(kPanelListPollMs);
    }
    const bool whole = PanelListEnded(status, overflow, kPanelZoneListName, subsystem);
    ZUL_Sleep(kPanelListPollMs);
    if (!NET_DVR_StopRemoteConfig(handle)) {
        LogSDKLastError("NET_DVR_StopRemoteConfig", -1);
        return 0;
    }
    return whole ? 1 : 0;
}

int CAlarmIntegratedConfig::GetTriggerList(std::map<int, NET_DVR_ALARMOUT_PARAM>& triggers) {
    const LONG handle =
        NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_GET_ALARMHOST_TRIGGER_LIST, nullptr, 0, nullptr, nullptr);
    if (handle == -1) {
        LogSDKLastError((std::string("NET_DVR_StartRemoteConfig:") + kPanelTriggerListName).c_str(), -1);
        return 0;
    }
    triggers.clear();
    LONG status = -1;
    bool overflow = false;
    size_t delivered = 0;
    for (;;) {
        NET_DVR_ALARMOUT_PARAM record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        status = NET_DVR_GetNextRemoteConfig(handle, &record, sizeof(record));
        const bool item = status == NET_SDK_GET_NEXT_STATUS_SUCCESS;
        // Counted as delivered, not as kept: repeats of one number would
        // otherwise keep an endless list going.
        if (item && ++delivered > NET_DVR_ALARMHOST_MAX_TRIGGERS) {
            overflow = true;
        } else if (item) {
            triggers.emplace(record.wTriggerIndex, record);
        }
        ZUL_Sleep(kPanelListPollMs);
        if (overflow || (!item && status != NET_SDK_GET_NEXT_STATUS_NEED_WAIT)) {
            break;
        }
    }
    const bool whole = PanelListEnded(status, overflow, kPanelTriggerListName, -1);
    if (!NET_DVR_StopRemoteConfig(handle)) {
        LogSDKLastError("NET_DVR_StopRemoteConfig", -1);
        return 0;
    }
    return whole ? 1 : 0;
}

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
        RecordHubSdkError();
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
        RecordHubSdkError();
        return -1;
    }
    return m_lSearchHandle;
}

int CAlarmIntegratedConfig::StopAutoSearchExternalMoudle() {
    if (m_lSearchHandle < 0) {
        return 0;
    }
    if (!NET_DVR_StopRemoteConfig(m_lSearchHandle)) {
        RecordHubSdkError();
        return 0;
    }
    m_lSearchHandle = -1;
    return 1;
}

int CAlarmIntegratedConfig::StartAutoRegisterExternalMoudle() {
    m_lRegisterHandle =
        NET_DVR_StartRemoteConfig(m_lUserID, kRegisterExternalModules, nullptr, 0, &fAutoRegisterCallback, this);
    if (m_lRegisterHandle < 0) {
        RecordHubSdkError();
        return 0;
    }
    return 1;
}

int CAlarmIntegratedConfig::StopAutoRegisterExternalMoudle() {
    if (m_lRegisterHandle < 0) {
        return 0;
    }
    if (!NET_DVR_StopRemoteConfig(m_lRegisterHandle)) {
        RecordHubSdkError();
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
