#include "CAlarmDeviceIntegratedStatus.h"

#include <cstring>

#include "LogSDKLastError.h"
#include "RecordAnswer.h"

namespace YKConfig {

namespace {

const char kMainStatusCall[] = "NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_MAIN_STATUS";
const char kOtherStatusCall[] = "NET_DVR_GetDVRConfig::NET_DVR_GET_ALARMHOST_OTHER_STATUS";
const char kBatteryCall[] = "NET_DVR_GetBatteryVoltage";
const char kExternalDeviceCall[] = "NET_DVR_GetDeviceStatus::NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_STATE";

// The device a request names, or false when it names none.
bool ExternalDeviceOf(const tagStruGetStatusParam& request, DWORD* device) {
    if (request.dwInputLen != sizeof(DWORD) || request.dwInput == 0) {
        return false;
    }
    *device = request.dwInput;
    return true;
}

template <class Record>
int Deliver(const Record& record, tagStruGetStatusParam& request) {
    std::memcpy(request.lpOutput, &record, sizeof(record));
    request.dwOutputLen = sizeof(record);
    return 1;
}

}  // namespace

CAlarmDeviceIntegratedStatus::CAlarmDeviceIntegratedStatus() { std::memset(&m_struRequest, 0, sizeof(m_struRequest)); }

int CAlarmDeviceIntegratedStatus::doGetMainStatus(NET_DVR_ALARMHOST_MAIN_STATUS_V40& status) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 read;
    std::memset(&read, 0, sizeof(read));
    read.dwSize = sizeof(read);
    DWORD returned = 0;
    if (NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40, 0, &read, sizeof(read), &returned) ==
        FALSE) {
        LogSDKLastError(kMainStatusCall, -1);
        return 0;
    }
    // Part of the record would show zeros as the zones' and outputs' states.
    if (!RecordAnswer::Take(read, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(read), sizeof(read));
        return 0;
    }
    status = read;
    return 1;
}

int CAlarmDeviceIntegratedStatus::getZoneStatus(tagStruZoneStatus& status) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 main;
    if (doGetMainStatus(main) == 0) {
        return 0;
    }
    std::memcpy(status.byArming, main.bySetupAlarmStatus, sizeof(status.byArming));
    std::memcpy(status.byBypass, main.byBypassStatus, sizeof(status.byBypass));
    std::memcpy(status.byAlarm, main.byAlarmInStatus, sizeof(status.byAlarm));
    std::memcpy(status.byFault, main.byAlarmInFaultStatus, sizeof(status.byFault));
    std::memcpy(status.byAlarmMemory, main.byAlarmInMemoryStatus, sizeof(status.byAlarmMemory));
    return 1;
}

int CAlarmDeviceIntegratedStatus::getTriggerStatus(tagStruTriggerStatus& status) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 main;
    if (doGetMainStatus(main) == 0) {
        return 0;
    }
    std::memcpy(status.byOutput, main.byAlarmOutStatus, sizeof(status.byOutput));
    return 1;
}

int CAlarmDeviceIntegratedStatus::getSubsystemStatus(tagStruSubsytemStatus& status) {
    NET_DVR_ALARMHOST_MAIN_STATUS_V40 main;
    if (doGetMainStatus(main) == 0) {
        return 0;
    }
    std::memcpy(status.byArming, main.bySubSystemGuardStatus, sizeof(status.byArming));
    return 1;
}

int CAlarmDeviceIntegratedStatus::getSirenStatus(tagStruSirenStatus& status) {
    NET_DVR_ALARMHOST_OTHER_STATUS other;
    std::memset(&other, 0, sizeof(other));
    other.dwSize = sizeof(other);
    DWORD returned = 0;
    if (NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_ALARMHOST_OTHER_STATUS, 0, &other, sizeof(other), &returned) ==
        FALSE) {
        LogSDKLastError(kOtherStatusCall, -1);
        return 0;
    }
    if (!RecordAnswer::Take(other, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(other), sizeof(other));
        return 0;
    }
    std::memcpy(status.bySiren, other.bySirenStatus, sizeof(status.bySiren));
    return 1;
}

int CAlarmDeviceIntegratedStatus::getStorageBattery(tagStruStorageBatteryStatus& status) {
    float voltage = 0.0f;
    if (NET_DVR_GetBatteryVoltage(m_lUserID, &voltage) == FALSE) {
        LogSDKLastError(kBatteryCall, -1);
        return 0;
    }
    status.fVoltage = voltage;
    return 1;
}

int CAlarmDeviceIntegratedStatus::getRS485ExternalDeviceStatus(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE& state) {
    DWORD device = 0;
    if (!ExternalDeviceOf(m_struRequest, &device)) {
        return 0;
    }
    state.dwSize = sizeof(state);
    DWORD answered = 0;
    if (NET_DVR_GetDeviceStatus(m_lUserID, NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_STATE, 1, &device, sizeof(device),
                                &answered, &state, sizeof(state)) == FALSE) {
        LogSDKLastError(kExternalDeviceCall, static_cast<int>(device));
        return 0;
    }
    // The device's state is its item's: one it did not answer, or answered
    // in part, is no state; its readings lie all over the record.
    if (RecordAnswer::TakeItem(kExternalDeviceCall, &answered, 0, state) != 0) {
        return 0;
    }
    return 1;
}

int CAlarmDeviceIntegratedStatus::GetStatus(EnumStatusTypeID kind, tagStruGetStatusParam& request) {
    if (request.lpOutput == nullptr) {
        return 0;
    }
    m_struRequest = request;
    switch (kind) {
        case STATUS_ZONE: {
            tagStruZoneStatus status;
            std::memset(&status, 0, sizeof(status));
            return getZoneStatus(status) == 1 ? Deliver(status, request) : 0;
        }
        case STATUS_TRIGGER: {
            tagStruTriggerStatus status;
            std::memset(&status, 0, sizeof(status));
            return getTriggerStatus(status) == 1 ? Deliver(status, request) : 0;
        }
        case STATUS_SUBSYSTEM: {
            tagStruSubsytemStatus status;
            std::memset(&status, 0, sizeof(status));
            return getSubsystemStatus(status) == 1 ? Deliver(status, request) : 0;
        }
        case STATUS_SIREN: {
            tagStruSirenStatus status;
            std::memset(&status, 0, sizeof(status));
            return getSirenStatus(status) == 1 ? Deliver(status, request) : 0;
        }
        case STATUS_STORAGE_BATTERY: {
            tagStruStorageBatteryStatus status;
            std::memset(&status, 0, sizeof(status));
            return getStorageBattery(status) == 1 ? Deliver(status, request) : 0;
        }
        case STATUS_EXTERNAL_DEVICE: {
            // Read into a record of the reader's own, so a refused read
            // leaves the caller's buffer as it was.
            NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE state;
            std::memset(&state, 0, sizeof(state));
            return getRS485ExternalDeviceStatus(state) == 1 ? Deliver(state, request) : 0;
        }
    }
    return 0;
}

}  // namespace YKConfig
