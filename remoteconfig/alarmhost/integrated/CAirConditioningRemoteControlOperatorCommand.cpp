#include "CAirConditioningRemoteControlOperatorCommand.h"

#include <cstring>

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CAirConditioningRemoteControlOperatorCommand::Execute() {
    NET_DVR_AIR_CONDITION_PARAM control;
    if (m_pParam == nullptr || m_uiParamLen != sizeof(control)) {
        return 0;
    }
    std::memcpy(&control, m_pParam, sizeof(control));
    if (NET_DVR_SetAirCondition(m_lUserID, m_iTarget, &control) == FALSE) {
        LogSDKLastError("NET_DVR_SetAirCondition", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
