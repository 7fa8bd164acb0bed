#ifndef YK_CONFIG_FRAME_CLIBRARYSEARCHSDKCALLS_H
#define YK_CONFIG_FRAME_CLIBRARYSEARCHSDKCALLS_H

#include "ISearchSdkCalls.h"

namespace YKConfig {

// The search objects' SDK calls as the library makes them: straight to the
// network device SDK.
class CLibrarySearchSdkCalls : public ISearchSdkCalls {
public:
    unsigned LastError() override { return static_cast<unsigned>(NET_DVR_GetLastError()); }
    LONG FindFile(LONG login, NET_DVR_FILECOND_V40* condition) override {
        return NET_DVR_FindFile_V40(login, condition);
    }
    LONG FindNextFile(LONG handle, NET_DVR_FINDDATA_V40* found) override {
        return NET_DVR_FindNextFile_V40(handle, found);
    }
    bool FindClose(LONG handle) override { return NET_DVR_FindClose_V30(handle) != FALSE; }
    LONG FindPicture(LONG login, NET_DVR_FIND_PICTURE_PARAM* condition) override {
        return NET_DVR_FindPicture(login, condition);
    }
    LONG FindNextPicture(LONG handle, NET_DVR_FIND_PICTURE* found) override {
        return NET_DVR_FindNextPicture(handle, found);
    }
    bool CloseFindPicture(LONG handle) override { return NET_DVR_CloseFindPicture(handle) != FALSE; }
    LONG FindDvrLog(LONG login, LONG mode, DWORD major, DWORD minor, NET_DVR_TIME* start, NET_DVR_TIME* end,
                    BOOL smartOnly) override {
        return NET_DVR_FindDVRLog_V30(login, mode, major, minor, start, end, smartOnly);
    }
    LONG FindNextDvrLog(LONG handle, NET_DVR_LOG_V30* entry) override { return NET_DVR_FindNextLog_V30(handle, entry); }
    LONG FindMatrixLog(LONG login, LONG mode, DWORD major, DWORD minor, VEDIOPLATLOG* source, NET_DVR_TIME* start,
                       NET_DVR_TIME* end) override {
        return NET_DVR_FindDVRLog_Matrix(login, mode, major, minor, source, start, end);
    }
    LONG FindNextMatrixLog(LONG handle, NET_DVR_LOG_MATRIX* entry) override {
        return NET_DVR_FindNextLog_MATRIX(handle, entry);
    }
    bool FindLogClose(LONG handle) override { return NET_DVR_FindLogClose_V30(handle) != FALSE; }
    LONG FindAlarmHostLog(LONG login, LONG mode, NET_DVR_ALARMHOST_SEARCH_LOG_PARAM* condition) override {
        return NET_DVR_FindAlarmHostLog(login, mode, condition);
    }
    LONG FindNextAlarmHostLog(LONG handle, NET_DVR_ALARMHOST_LOG_RET* entry) override {
        return NET_DVR_FindNextAlarmHostLog(handle, entry);
    }
    bool FindAlarmHostLogClose(LONG handle) override { return NET_DVR_FindAlarmHostLogClose(handle) != FALSE; }
    bool GetDiskList(LONG login, NET_DVR_DISKABILITY_LIST* list) override {
        return NET_DVR_GetDiskList(login, list) != FALSE;
    }
    LONG BackupByName(LONG login, NET_DVR_BACKUP_NAME_PARAM* param) override {
        return NET_DVR_BackupByName(login, param);
    }
    LONG BackupByTime(LONG login, NET_DVR_BACKUP_TIME_PARAM* param) override {
        return NET_DVR_BackupByTime(login, param);
    }
    LONG BackupPicture(LONG login, NET_DVR_BACKUP_PICTURE_PARAM* param) override {
        return NET_DVR_BackupPicture(login, param);
    }
    bool GetBackupProgress(LONG handle, DWORD* state) override {
        return NET_DVR_GetBackupProgress(handle, state) != FALSE;
    }
    bool StopBackup(LONG handle) override { return NET_DVR_StopBackup(handle) != FALSE; }
};

}  // namespace YKConfig

#endif
