#include "CTriggerOutPutOpenOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CTriggerOutPutOpenOperatorCommand::Execute() {
    if (NET_DVR_SetAlarmHostOut(m_lUserID, m_iTarget, 1) == FALSE) {
        LogSDKLastError("NET_DVR_SetAlarmHostOut:Open", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
