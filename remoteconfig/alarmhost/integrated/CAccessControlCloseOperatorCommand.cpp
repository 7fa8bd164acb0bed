#include "CAccessControlCloseOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CAccessControlCloseOperatorCommand::Execute() {
    if (NET_DVR_ControlGateway(m_lUserID, m_iTarget, 0) == FALSE) {
        LogSDKLastError("NET_DVR_ControlGateway", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
