#include "RemoteBackUpOperator.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "YKRemOutputDebug.h"
#include "Zul.h"

namespace YKConfig {

namespace {

constexpr unsigned kPictureSearchWaitMs = 10;

void PutLocalTime(long seconds, NET_DVR_TIME& out) {
    const time_t value = static_cast<time_t>(seconds);
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    localtime_r(&value, &local);
    out.dwYear = static_cast<DWORD>(local.tm_year + 1900);
    out.dwMonth = static_cast<DWORD>(local.tm_mon + 1);
    out.dwDay = static_cast<DWORD>(local.tm_mday);
    out.dwHour = static_cast<DWORD>(local.tm_hour);
    out.dwMinute = static_cast<DWORD>(local.tm_min);
    out.dwSecond = static_cast<DWORD>(local.tm_sec);
}

}  // namespace

// ---- backups ----

template <class Param>
bool RemoteBackUpOperator::StartBackUp(LONG (*start)(LONG, Param*), Param& param) {
    if (m_lUserID < 0) {
        return false;
    }
    if (m_lBackupHandle != -1) {
        if (!NET_DVR_StopBackup(m_lBackupHandle)) {
            RecordSdkError();
            return false;
        }
        m_lBackupHandle = -1;
    }
    m_lBackupHandle = start(m_lUserID, &param);
    if (m_lBackupHandle != -1) {
        return true;
    }
    RecordSdkError();
    return false;
}

bool RemoteBackUpOperator::BackUpByName(tagNET_DVR_BACKUP_NAME_PARAM& param) {
    return StartBackUp(NET_DVR_BackupByName, param);
}

bool RemoteBackUpOperator::BackUpByTime(tagNET_DVR_BACKUP_TIME_PARAM& param) {
    return StartBackUp(NET_DVR_BackupByTime, param);
}

bool RemoteBackUpOperator::BackUpByPicture(tagNET_DVR_BACKUP_PICTURE_PARAM& param) {
    return StartBackUp(NET_DVR_BackupPicture, param);
}

bool RemoteBackUpOperator::StopBackUp() {
    if (m_lUserID < 0 || m_lBackupHandle == -1) {
        return false;
    }
    if (!NET_DVR_StopBackup(m_lBackupHandle)) {
        RecordSdkError();
        return false;
    }
    m_lBackupHandle = -1;
    return true;
}

bool RemoteBackUpOperator::GetBackUpProcess(unsigned* progress) {
    return NET_DVR_GetBackupProgress(m_lBackupHandle, progress) != FALSE;
}

// ---- record file search ----

LONG RemoteBackUpOperator::FindRemoteFile(tagNET_DVR_FILECOND_V40& condition) {
    const LONG handle = NET_DVR_FindFile_V40(m_lUserID, &condition);
    if (handle == -1) {
        RecordSdkError();
    }
    return handle;
}

int RemoteBackUpOperator::FindNextRemoteFile(int handle, NET_DVR_FINDDATA_V40& found) {
    if (handle == -1 || m_lUserID == -1) {
        return 0;
    }
    const LONG status = NET_DVR_FindNextFile_V40(handle, &found);
    if (status == -1) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Get File Failed");
        RecordSdkError();
    }
    return status;
}

bool RemoteBackUpOperator::FindRemoteFileClose(int handle) {
    if (NET_DVR_FindClose_V30(handle)) {
        return true;
    }
    RecordSdkError();
    return false;
}

// ---- picture search ----

NET_DVR_FIND_PICTURE_PARAM RemoteBackUpOperator::PictureCondition(int channel, long start, long end, int pictureType,
                                                                  const std::string& cardNumber) {
    NET_DVR_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.lChannel = channel;
    condition.byFileType = static_cast<BYTE>(pictureType & 0xFF);
    condition.byNeedCard = cardNumber.empty() ? 0 : 1;
    std::memcpy(condition.sCardNum, cardNumber.data(), std::min(cardNumber.size(), sizeof(condition.sCardNum)));
    PutLocalTime(start, condition.struStartTime);
    PutLocalTime(end, condition.struStopTime);
    return condition;
}

bool RemoteBackUpOperator::FindPics(std::vector<NET_DVR_FIND_PICTURE>& found, int channel, long start, long end,
                                    int pictureType, const std::string& cardNumber) {
    if (m_lUserID < 0) {
        return false;
    }
    m_bStopFindPic.store(false);
    if (start > end || start < 0) {
        return false;
    }
    NET_DVR_FIND_PICTURE_PARAM condition = PictureCondition(channel, start, end, pictureType, cardNumber);
    std::vector<NET_DVR_FIND_PICTURE> once;
    const bool complete = FindPicsOnce(once, condition);
    found.insert(found.end(), once.begin(), once.end());
    return complete;
}

bool RemoteBackUpOperator::FindPicsOnce(std::vector<NET_DVR_FIND_PICTURE>& found,
                                        tagNET_DVR_FIND_PICTURE_PARAM& condition) {
    if (m_lUserID < 0) {
        return false;
    }
    found.clear();
    const LONG handle = NET_DVR_FindPicture(m_lUserID, &condition);
    if (handle == -1) {
        RecordSdkError();
        return false;
    }
    NET_DVR_FIND_PICTURE picture;
    std::memset(&picture, 0, sizeof(picture));
    bool complete = false;
    while (!m_bStopFindPic.load()) {
        const LONG status = NET_DVR_FindNextPicture(handle, &picture);
        if (status == NET_DVR_FILE_SUCCESS) {
            found.push_back(picture);
            continue;
        }
        if (status == NET_DVR_ISFINDING) {
            ZUL_Sleep(kPictureSearchWaitMs);
            continue;
        }
        // A failed fetch is no end of the list: the caller must learn that
        // what it got may be incomplete.
        if (status == NET_DVR_FILE_EXCEPTION || status == -1) {
            RecordSdkError();
            break;
        }
        complete = true;
        break;
    }
    NET_DVR_CloseFindPicture(handle);
    return complete;
}

// ---- disks ----

bool RemoteBackUpOperator::GetConfig(tagNET_DVR_DISKABILITY_LIST& list) {
    NET_DVR_DISKABILITY_LIST local;
    std::memset(&local, 0, sizeof(local));
    if (!NET_DVR_GetDiskList(m_lUserID, &local)) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDiskList failed!");
        RecordSdkError();
        return false;
    }
    std::memcpy(&list, &local, sizeof(local));
    return true;
}

}  // namespace YKConfig
