#include "xrnetsdk/NetSdkBackup.h"

#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimBackup.h"
#include "NetSdkRecordFind.h"
#include "NetSdkTime.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

kelosim::CSimBackup& Backups() { return kelosim::CSimBackup::Instance(); }

// A backup start: the handle, or -1 with the error kept. `items` is 0 for
// a request the device cannot take; `target` what the log adds about where
// it goes.
LONG BackupStart(const char* function, LONG login, const void* request, uint32_t items,
                 const std::string& target = std::string()) {
    CNetSdkCall call(function, login, "items=" + std::to_string(items) + target);
    DWORD error = call.Begin();
    if (error == 0 && (request == nullptr || items == 0)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = Backups().Start(login, items, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

uint32_t BackupCount(uint32_t count, uint32_t limit) { return count <= limit ? count : 0; }

// The backup disk and the with-player byte of a block, for the call log;
// the description need not end in a zero.
template <class Param>
std::string BackupTarget(const Param* param) {
    if (param == nullptr) {
        return std::string();
    }
    const auto* text = reinterpret_cast<const char*>(param->byDiskDes);
    return " disk=" + std::string(text, strnlen(text, sizeof(param->byDiskDes))) +
           " player=" + std::to_string(param->byWithPlayer);
}

}  // namespace

extern "C" {

LONG NET_DVR_BackupByName(LONG lUserID, LPNET_DVR_BACKUP_NAME_PARAM lpBackupByName) {
    return BackupStart("NET_DVR_BackupByName", lUserID, lpBackupByName,
                       lpBackupByName != nullptr ? BackupCount(lpBackupByName->dwFileNum, NET_DVR_BACKUP_MAX_FILES) : 0,
                       BackupTarget(lpBackupByName));
}

LONG NET_DVR_BackupByTime(LONG lUserID, LPNET_DVR_BACKUP_TIME_PARAM lpBackupByTime) {
    time_t from = 0, to = 0;
    const bool span = lpBackupByTime != nullptr &&
                      NetSdkSpanToLocal(&lpBackupByTime->struStartTime, &lpBackupByTime->struStopTime, &from, &to) &&
                      from < to;
    return BackupStart("NET_DVR_BackupByTime", lUserID, lpBackupByTime, span ? 1 : 0);
}

LONG NET_DVR_BackupPicture(LONG lUserID, LPNET_DVR_BACKUP_PICTURE_PARAM lpBackupPicture) {
    const bool sized = lpBackupPicture != nullptr && lpBackupPicture->dwSize == sizeof(*lpBackupPicture);
    return BackupStart("NET_DVR_BackupPicture", lUserID, lpBackupPicture,
                       sized ? BackupCount(lpBackupPicture->dwPicNum, NET_DVR_BACKUP_MAX_PICTURES) : 0,
                       BackupTarget(lpBackupPicture));
}

LONG NET_DVR_Backup(LONG lUserID, DWORD dwBackupType, void* lpParam, DWORD dwSize) {
    const bool log =
        dwBackupType == NET_DVR_BACKUP_LOG && lpParam != nullptr && dwSize == sizeof(NET_DVR_BACKUP_LOG_PARAM);
    const auto* param = log ? static_cast<const NET_DVR_BACKUP_LOG_PARAM*>(lpParam) : nullptr;
    // The description is the disk list's field, which need not end in a zero.
    std::string disk;
    if (param != nullptr) {
        const auto* text = reinterpret_cast<const char*>(param->byDiskDes);
        disk.assign(text, strnlen(text, sizeof(param->byDiskDes)));
    }
    std::string detail = "type=" + std::to_string(dwBackupType) + " size=" + std::to_string(dwSize);
    if (param != nullptr) {
        detail += " disk=" + disk + " disks=" + std::to_string(param->byHardDiskNum);
    }
    CNetSdkCall call("NET_DVR_Backup", lUserID, detail);
    DWORD error = call.Begin();
    if (error == 0 && param == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    int32_t handle = -1;
    if (error == 0) {
        error = Backups().StartLog(lUserID, *param, &handle);
    }
    return call.Finish(error) ? handle : -1;
}

BOOL NET_DVR_GetBackupProgress(LONG lHandle, DWORD* pState) {
    CNetSdkCall call("NET_DVR_GetBackupProgress", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0 && pState == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = Backups().Progress(lHandle, pState);
    }
    return call.Finish(error);
}

BOOL NET_DVR_StopBackup(LONG lHandle) {
    CNetSdkCall call("NET_DVR_StopBackup", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = Backups().Stop(lHandle);
    }
    return call.Finish(error);
}

BOOL NET_DVR_GetDiskList(LONG lUserID, LPNET_DVR_DISKABILITY_LIST lpDiskList) {
    CNetSdkCall call("NET_DVR_GetDiskList", lUserID);
    DWORD error = call.Begin();
    if (error == 0 && lpDiskList == nullptr) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        error = Backups().DiskList(lUserID, lpDiskList);
    }
    return call.Finish(error);
}

LONG NET_DVR_FindFile_V40(LONG lUserID, LPNET_DVR_FILECOND_V40 pFindCond) {
    return NetSdkFindRecords("NET_DVR_FindFile_V40", lUserID, pFindCond);
}

LONG NET_DVR_FindNextFile_V40(LONG lFindHandle, LPNET_DVR_FINDDATA_V40 lpFindData) {
    return NetSdkFindNextRecord("NET_DVR_FindNextFile_V40", lFindHandle, lpFindData);
}

}  // extern "C"
