#include "CCloseAlarmHostOverAllFaultAlarmOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CCloseAlarmHostOverAllFaultAlarmOperatorCommand::Execute() {
    if (NET_DVR_RemoteControl(m_lUserID, NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM, nullptr, 0) == FALSE) {
        LogSDKLastError("NET_DVR_RemoteControl:NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM", -1);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
