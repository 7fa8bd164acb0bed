#include "ScaleConfig.h"

namespace YKConfig {

int ScaleConfig::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_SCALECFG& scratch) {
        if (NET_DVR_GetScaleCFG_V30(m_lUserID, &scratch)) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

int ScaleConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    if (!NET_DVR_SetScaleCFG_V30(m_lUserID, &m_struWorking)) {
        RecordSdkError();
        return 0;
    }
    CommitWrite();
    return 1;
}

}  // namespace YKConfig
