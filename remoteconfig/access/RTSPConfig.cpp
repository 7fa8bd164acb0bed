#include "RTSPConfig.h"

namespace YKConfig {

int RTSPConfig::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_RTSPCFG& scratch) {
        if (NET_DVR_GetRtspConfig(m_lUserID, 0, &scratch, sizeof(scratch))) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

int RTSPConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    if (!NET_DVR_SetRtspConfig(m_lUserID, 0, &m_struWorking, sizeof(m_struWorking))) {
        RecordSdkError();
        return 0;
    }
    CommitWrite();
    return 1;
}

}  // namespace YKConfig
