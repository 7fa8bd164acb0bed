#ifndef YK_CONFIG_ACCESS_ISEARCHSDKCALLS_H
#define YK_CONFIG_ACCESS_ISEARCHSDKCALLS_H

#include <atomic>

#include "XRNetSDK.h"

namespace YKConfig {

// The SDK calls of the hub's search objects: the record file, picture and
// device log searches, and the disk list and backups of what they found.
// The calls and their answers are the SDK's, made on the thread that asks
// (a page's search worker among them). The library installs its own as it
// loads and a page hands its context's to the objects it searches with;
// what this base answers is a device without them: every call fails, no
// handle is given and the SDK's error is 0. Safe to call from any thread.
class ISearchSdkCalls {
public:
    virtual ~ISearchSdkCalls() = default;

    // The calls the search objects make while no page handed them any: the
    // library's once it loaded, else this base.
    static ISearchSdkCalls& LibraryCalls() {
        if (ISearchSdkCalls* installed = Installed().load()) {
            return *installed;
        }
        static ISearchSdkCalls none;
        return none;
    }
    static void InstallLibraryCalls(ISearchSdkCalls* calls) { Installed().store(calls); }

    // The SDK's error of the calling thread's last call.
    virtual unsigned LastError() { return 0; }

    // ---- record files ----
    virtual LONG FindFile(LONG, NET_DVR_FILECOND_V40*) { return -1; }
    virtual LONG FindNextFile(LONG, NET_DVR_FINDDATA_V40*) { return -1; }
    virtual bool FindClose(LONG) { return false; }

    // ---- pictures ----
    virtual LONG FindPicture(LONG, NET_DVR_FIND_PICTURE_PARAM*) { return -1; }
    virtual LONG FindNextPicture(LONG, NET_DVR_FIND_PICTURE*) { return -1; }
    virtual bool CloseFindPicture(LONG) { return false; }

    // ---- device logs ----
    virtual LONG FindDvrLog(LONG, LONG, DWORD, DWORD, NET_DVR_TIME*, NET_DVR_TIME*, BOOL) { return -1; }
    virtual LONG FindNextDvrLog(LONG, NET_DVR_LOG_V30*) { return -1; }
    virtual LONG FindMatrixLog(LONG, LONG, DWORD, DWORD, VEDIOPLATLOG*, NET_DVR_TIME*, NET_DVR_TIME*) { return -1; }
    virtual LONG FindNextMatrixLog(LONG, NET_DVR_LOG_MATRIX*) { return -1; }
    // Ends a recorder's or a matrix's search.
    virtual bool FindLogClose(LONG) { return false; }
    virtual LONG FindAlarmHostLog(LONG, LONG, NET_DVR_ALARMHOST_SEARCH_LOG_PARAM*) { return -1; }
    virtual LONG FindNextAlarmHostLog(LONG, NET_DVR_ALARMHOST_LOG_RET*) { return -1; }
    virtual bool FindAlarmHostLogClose(LONG) { return false; }

    // ---- backups onto the device's disks ----
    virtual bool GetDiskList(LONG, NET_DVR_DISKABILITY_LIST*) { return false; }
    virtual LONG BackupByName(LONG, NET_DVR_BACKUP_NAME_PARAM*) { return -1; }
    virtual LONG BackupByTime(LONG, NET_DVR_BACKUP_TIME_PARAM*) { return -1; }
    virtual LONG BackupPicture(LONG, NET_DVR_BACKUP_PICTURE_PARAM*) { return -1; }
    virtual bool GetBackupProgress(LONG, DWORD*) { return false; }
    virtual bool StopBackup(LONG) { return false; }

private:
    static std::atomic<ISearchSdkCalls*>& Installed() {
        static std::atomic<ISearchSdkCalls*> installed{nullptr};
        return installed;
    }
};

}  // namespace YKConfig

#endif
