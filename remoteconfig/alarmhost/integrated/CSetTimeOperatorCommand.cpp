#include "CSetTimeOperatorCommand.h"

#include <cstring>

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CSetTimeOperatorCommand::Execute() {
    // The caller's block is copied, never handed on: the SDK reads exactly
    // one time record from it.
    NET_DVR_TIME time;
    if (m_pParam == nullptr || m_uiParamLen != sizeof(time)) {
        return 0;
    }
    std::memcpy(&time, m_pParam, sizeof(time));
    if (NET_DVR_SetDVRConfig(m_lUserID, NET_DVR_SET_TIMECFG, 0, &time, sizeof(time)) == FALSE) {
        LogSDKLastError("NET_DVR_SetDVRConfig:NET_DVR_SET_TIMECFG", -1);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
