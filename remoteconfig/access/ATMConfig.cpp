#include "ATMConfig.h"

namespace YKConfig {

int ATMConfig::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_ATM_FRAMEFORMAT_V30& scratch) {
        if (NET_DVR_GetAtmFrameFormat_V30(m_lUserID, 0, &scratch)) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

int ATMConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    if (!NET_DVR_SetAtmFrameFormat_V30(m_lUserID, 0, &m_struWorking)) {
        RecordSdkError();
        return 0;
    }
    CommitWrite();
    return 1;
}

}  // namespace YKConfig
