#include "CAccessControlOpenOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CAccessControlOpenOperatorCommand::Execute() {
    if (NET_DVR_ControlGateway(m_lUserID, m_iTarget, 1) == FALSE) {
        LogSDKLastError("NET_DVR_ControlGateway", m_iTarget);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
