#include "COperatorBaseCommand.h"

#include <cstring>

#include "AlarmHostConverters.h"
#include "HubErrorStore.h"
#include "LogSDKLastError.h"

namespace YKConfig {

namespace {

constexpr int kInvalidParameter = 2;

}  // namespace

int COperatorBaseCommand::RunZoneCall(ZoneCall call, const char* name) {
    NET_DVR_ALARMHOST_ZONE_SET zoneSet;
    std::memset(&zoneSet, 0, sizeof(zoneSet));
    if (VectorToByteArray(zoneSet.byIndex, sizeof(zoneSet.byIndex), m_vecZones) == 0) {
        RecordHubError(0, kInvalidParameter);
        return 0;
    }
    if (call(m_lUserID, &zoneSet) == FALSE) {
        LogSDKLastError(name, -1);
        return 0;
    }
    return 1;
}

int COperatorBaseCommand::RunSubsystemControl(DWORD command, DWORD armKind, const char* name) {
    NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control;
    std::memset(&control, 0, sizeof(control));
    control.dwSize = sizeof(control);
    control.wRes = 0;
    control.bySubSystemNo = static_cast<BYTE>(m_iTarget & 0xFF);
    control.dwArmType = armKind;
    if (NET_DVR_RemoteControl(m_lUserID, command, &control, sizeof(control)) == FALSE) {
        LogSDKLastError(name, m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
