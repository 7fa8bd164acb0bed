#include "CTriggerOutPutCloseOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CTriggerOutPutCloseOperatorCommand::Execute() {
    if (NET_DVR_SetAlarmHostOut(m_lUserID, m_iTarget, 0) == FALSE) {
        LogSDKLastError("NET_DVR_SetAlarmHostOut:Close", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
