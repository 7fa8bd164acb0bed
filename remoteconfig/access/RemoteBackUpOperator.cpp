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

ISearchSdkCalls& RemoteBackUpOperator::SdkCalls() const {
    ISearchSdkCalls* calls = m_calls.load();
    return calls != nullptr ? *calls : ISearchSdkCalls::LibraryCalls();
}

void RemoteBackUpOperator::RecordCallError() const {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, static_cast<int>(SdkCalls().LastError()));
}

// ---- backups ----

template <class Param>
bool RemoteBackUpOperator::StartBackUp(LONG (ISearchSdkCalls::*start)(LONG, Param*), Param& param) {
    if (m_lUserID < 0) {
        return false;
    }
    if (m_lBackupHandle != -1) {
        if (!SdkCalls().StopBackup(m_lBackupHandle)) {
            RecordCallError();
            return false;
        }
        m_lBackupHandle = -1;
    }
    m_lBackupHandle = (SdkCalls().*start)(m_lUserID, &param);
    if (m_lBackupHandle != -1) {
        return true;
    }
    RecordCallError();
    return false;
}

bool RemoteBackUpOperator::BackUpByName(tagNET_DVR_BACKUP_NAME_PARAM& param) {
    return StartBackUp(&ISearchSdkCalls::BackupByName, param);
}

bool RemoteBackUpOperator::BackUpByTime(tagNET_DVR_BACKUP_TIME_PARAM& param) {
    return StartBackUp(&ISearchSdkCalls::BackupByTime, param);
}

bool RemoteBackUpOperator::BackUpByPicture(tagNET_DVR_BACKUP_PICTURE_PARAM& param) {
    return StartBackUp(&ISearchSdkCalls::BackupPicture, param);
}

bool RemoteBackUpOperator::StopBackUp() {
    if (m_lUserID < 0 || m_lBackupHandle == -1) {
        return false;
    }
    if (!SdkCalls().StopBackup(m_lBackupHandle)) {
        RecordCallError();
        return false;
    }
    m_lBackupHandle = -1;
    return true;
}

bool RemoteBackUpOperator::GetBackUpProcess(unsigned* progress) {
    return SdkCalls().GetBackupProgress(m_lBackupHandle, progress);
}

// ---- record file search ----

LONG RemoteBackUpOperator::FindRemoteFile(tagNET_DVR_FILECOND_V40& condition) {
    const LONG handle = SdkCalls().FindFile(m_lUserID, &condition);
    if (handle == -1) {
        RecordCallError();
    }
    return handle;
}

int RemoteBackUpOperator::FindNextRemoteFile(int handle, NET_DVR_FINDDATA_V40& found) {
    if (handle == -1 || m_lUserID == -1) {
        return 0;
    }
    const LONG status = SdkCalls().FindNextFile(handle, &found);
    if (status == -1) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Get File Failed");
        RecordCallError();
    } else if (status == NET_DVR_FILE_EXCEPTION) {
        // The device ended the search on a failure: its reason is the one
        // the caller reports.
        RecordCallError();
    }
    return status;
}

bool RemoteBackUpOperator::FindRemoteFileClose(int handle) {
    if (SdkCalls().FindClose(handle)) {
        return true;
    }
    RecordCallError();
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
    const LONG handle = SdkCalls().FindPicture(m_lUserID, &condition);
    if (handle == -1) {
        RecordCallError();
        return false;
    }
    NET_DVR_FIND_PICTURE picture;
    std::memset(&picture, 0, sizeof(picture));
    bool complete = false;
    while (!m_bStopFindPic.load()) {
        const LONG status = SdkCalls().FindNextPicture(handle, &picture);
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
            RecordCallError();
            break;
        }
        complete = true;
        break;
    }
    SdkCalls().CloseFindPicture(handle);
    return complete;
}

// ---- disks ----

bool RemoteBackUpOperator::GetConfig(tagNET_DVR_DISKABILITY_LIST& list) {
    NET_DVR_DISKABILITY_LIST local;
    std::memset(&local, 0, sizeof(local));
    if (!SdkCalls().GetDiskList(m_lUserID, &local)) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_GetDiskList failed!");
        RecordCallError();
        return false;
    }
    std::memcpy(&list, &local, sizeof(local));
    return true;
}

}  // namespace YKConfig
