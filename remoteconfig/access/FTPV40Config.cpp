#include "FTPV40Config.h"

namespace YKConfig {

namespace {
constexpr DWORD kGetFtp = 6162;
constexpr DWORD kSetFtp = 6163;
}  // namespace

void FTPV40Config::Condition(uint8_t (&condition)[4]) const {
    condition[0] = m_byServer;
    condition[1] = condition[2] = condition[3] = 0;
}

int FTPV40Config::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_FTPCFG_V40& scratch) {
        uint8_t condition[4];
        Condition(condition);
        DWORD status = 0;
        if (!NET_DVR_GetDeviceConfig(m_lUserID, kGetFtp, 1, condition, sizeof(condition), &status, &scratch,
                                     sizeof(scratch))) {
            RecordSdkError();
            return false;
        }
        // The call goes through for any well-formed request; whether the
        // server was read is its item's status, and an unread one must not
        // show as an empty server nor be sent back as one.
        if (const int error = BatchItemError(&status, 0)) {
            RecordAnswer::RecordItemFailed("NET_DVR_GetDeviceConfig", error);
            return false;
        }
        return true;
    });
}

int FTPV40Config::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    uint8_t condition[4];
    Condition(condition);
    DWORD status = 0;
    if (!NET_DVR_SetDeviceConfig(m_lUserID, kSetFtp, 1, condition, sizeof(condition), &status, &m_struWorking,
                                 sizeof(m_struWorking))) {
        RecordSdkError();
        return 0;
    }
    // A server the device refused is not saved, though the call went through.
    if (const int error = BatchItemError(&status, 0)) {
        RecordAnswer::RecordItemFailed("NET_DVR_SetDeviceConfig", error);
        return 0;
    }
    CommitWrite();
    return 1;
}

}  // namespace YKConfig
