#include "WPSConnectConfig.h"

namespace YKConfig {

WPSConnectConfig::WPSConnectConfig()
    : AbsDevConfigWithSameGet<NET_DVR_WPS_CONNECT_PARAM_>(-999, NET_DVR_WPS_CONNECT, -1) {}

int WPSConnectConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    if (!NET_DVR_RemoteControl(m_lUserID, NET_DVR_WPS_CONNECT, &m_struWorking, sizeof(m_struWorking))) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
