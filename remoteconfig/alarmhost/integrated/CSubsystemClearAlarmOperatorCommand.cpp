#include "CSubsystemClearAlarmOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemClearAlarmOperatorCommand::Execute() {
    if (NET_DVR_AlarmHostClearAlarm(m_lUserID, m_iTarget) == FALSE) {
        LogSDKLastError("NET_DVR_AlarmHostClearAlarm", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
