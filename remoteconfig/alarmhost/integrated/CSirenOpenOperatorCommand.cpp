#include "CSirenOpenOperatorCommand.h"

#include "LogSDKLastError.h"
#include "XRNetSDK.h"

namespace YKConfig {

int CSirenOpenOperatorCommand::Execute() {
    if (NET_DVR_AlarmHostAssistantControl(m_lUserID, NET_DVR_ALARMHOST_ASSISTANT_SIREN, static_cast<DWORD>(m_iTarget),
                                          1) == FALSE) {
        LogSDKLastError("NET_DVR_AlarmHostAssistantControl", -1);
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
