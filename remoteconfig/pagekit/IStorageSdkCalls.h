#ifndef YK_CONFIG_PAGEKIT_ISTORAGESDKCALLS_H
#define YK_CONFIG_PAGEKIT_ISTORAGESDKCALLS_H

#include "XRNetSDK.h"

namespace YKConfig {

// The SDK calls the storage pages make themselves, beside the hub: the
// runs that hold a handle of their own (a log backup, a quick or fast
// set-up, a format, an adapter upgrade) and the list of backup disks. The
// calls and their answers are the SDK's. What this base answers is a
// device without them: every call fails, no handle is given and the SDK's
// error is 0. Safe to call from any thread.
class IStorageSdkCalls {
public:
    virtual ~IStorageSdkCalls() = default;

    virtual unsigned LastError() { return 0; }

    virtual bool GetDiskList(int login, NET_DVR_DISKABILITY_LIST* list) {
        (void)login;
        (void)list;
        return false;
    }
    virtual int Backup(int login, DWORD type, void* param, DWORD size) {
        (void)login;
        (void)type;
        (void)param;
        (void)size;
        return -1;
    }
    virtual bool GetBackupProgress(int handle, DWORD* state) {
        (void)handle;
        (void)state;
        return false;
    }
    virtual bool StopBackup(int handle) {
        (void)handle;
        return false;
    }

    virtual bool FastConfigProcess(int handle, DWORD* state) {
        (void)handle;
        (void)state;
        return false;
    }
    virtual bool CloseFastConfig(int handle) {
        (void)handle;
        return false;
    }

    virtual int StartRemoteConfig(int login, DWORD command) {
        (void)login;
        (void)command;
        return -1;
    }
    virtual bool GetRemoteConfigState(int handle, DWORD* state) {
        (void)handle;
        (void)state;
        return false;
    }
    virtual bool StopRemoteConfig(int handle) {
        (void)handle;
        return false;
    }

    virtual bool CloseFormatHandle(int handle) {
        (void)handle;
        return false;
    }

    virtual int GetUpgradeState(int handle) {
        (void)handle;
        return -1;
    }
    virtual int GetUpgradeProgress(int handle) {
        (void)handle;
        return -1;
    }
    virtual bool CloseUpgradeHandle(int handle) {
        (void)handle;
        return false;
    }
};

}  // namespace YKConfig

#endif
