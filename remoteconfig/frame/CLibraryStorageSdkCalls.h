#ifndef YK_CONFIG_FRAME_CLIBRARYSTORAGESDKCALLS_H
#define YK_CONFIG_FRAME_CLIBRARYSTORAGESDKCALLS_H

#include "IStorageSdkCalls.h"

namespace YKConfig {

// The storage pages' own SDK calls as the library makes them: straight to
// the network device SDK.
class CLibraryStorageSdkCalls : public IStorageSdkCalls {
public:
    unsigned LastError() override;
    bool GetDiskList(int login, NET_DVR_DISKABILITY_LIST* list) override;
    int Backup(int login, DWORD type, void* param, DWORD size) override;
    bool GetBackupProgress(int handle, DWORD* state) override;
    bool StopBackup(int handle) override;
    bool FastConfigProcess(int handle, DWORD* state) override;
    bool CloseFastConfig(int handle) override;
    int StartRemoteConfig(int login, DWORD command) override;
    bool GetRemoteConfigState(int handle, DWORD* state) override;
    bool StopRemoteConfig(int handle) override;
    bool CloseFormatHandle(int handle) override;
    int GetUpgradeState(int handle) override;
    int GetUpgradeProgress(int handle) override;
    bool CloseUpgradeHandle(int handle) override;
};

}  // namespace YKConfig

#endif
