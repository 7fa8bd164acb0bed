#include "CSubsystemOffGuardOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemOffGuardOperatorCommand::Execute() {
    if (NET_DVR_AlarmHostSubSystemCloseAlarmChan(m_lUserID, m_iTarget) == FALSE) {
        LogSDKLastError("NET_DVR_AlarmHostSubSystemCloseAlarmChan", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
