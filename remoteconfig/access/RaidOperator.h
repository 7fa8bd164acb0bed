#ifndef YK_CONFIG_ACCESS_RAIDOPERATOR_H
#define YK_CONFIG_ACCESS_RAIDOPERATOR_H

#include "AbsOperationConfig.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The storage actions of a recorder that are not configuration records:
// disk arrays and virtual disks, spare disks, RAID scans, the RAID
// adapter's firmware, invalid and network disks, NAS and IP SAN searches,
// the spare machines of an N+1 group and the manual video quality
// diagnosis. Each is one SDK call with the object's login; a refusal of the
// SDK is recorded as the thread's error (kind 1). Searches hand their handle
// to the caller, who passes it back to fetch and stop. No state but the
// login, no lock: two searches run side by side on their own handles.
class RaidOperator : public AbsOperationConfig {
public:
    // ---- disk arrays: the SDK judges the login; its result comes back as it is ----
    LONG RaidFastConfig(char* name);
    BOOL CreateArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param);
    BOOL CalcArraySize(tagNET_DVR_OPERATE_ARRAY_PARAM* param, unsigned long long* size);
    BOOL SetSpareDisk(tagNET_DVR_SPARE_DISK_PARAM* param);
    LONG ScanRaidStart(NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user);
    BOOL DelArray(unsigned arrayId);
    BOOL RebuildArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param);
    BOOL MigrateArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param);
    BOOL DelVD(unsigned vdId);
    BOOL CreatVD(tagNET_DVR_OPERATE_VD_PARAM* param);
    LONG RaidPullDiskStart(int arrayId, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user);
    BOOL RepairVD(unsigned vdId);
    LONG AdapterUpgrade(char* path);

    // ---- remote controls: 1 done, 0 refused or not asked ----
    int DeleteInvalidDisk(tagNET_DVR_INVALID_DISK_PARAM* param);
    int MountDisk(tagNET_DVR_INVALID_MOUNT_DISK_PARAM* param);
    int UnmountDisk(tagNET_DVR_INVALID_MOUNT_DISK_PARAM* param);
    // 0 done, -1 not asked (no login or no record), else the SDK's error
    // number, which the N+1 page turns into its own message.
    int AddSpareMachine(tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param);
    int DeleteSpareMachine(tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param);

    // ---- searches: a start gives a handle or -1 ----
    LONG StartNasSearch(tagNET_DVR_NET_DISK_SERACH_PARAM* param);
    // Zeroes the 148-byte result before asking; the SDK's status.
    LONG NasGetNext(int handle, tagNET_DVR_NET_DISK_SERACH_RET* result);
    // Ends a NAS search or the list of added N+1 machines: 1, else 0.
    int StopRemoteConfig(int handle);
    LONG GetAddedMachine();
    LONG GetNextAddedMachine(int handle, tagNET_DVR_N_PLUS_ONE_DEVICE_INFO* info);
    LONG StartManualVQD(unsigned* channels, int count);
    LONG ManualVQDInfoNext(int handle, tagNET_DVR_VQD_DIAGNOSE_INFO* info);
    LONG StopManualVQD(int handle);
    LONG StartIPSANSearch(tagNET_DVR_IPSAN_SERACH_PARAM* param);
    LONG IPSANGetNext(int handle, tagNET_DVR_IPSAN_SERACH_RET* result);
    LONG StopIPSANSearch(int handle);

private:
    int RemoteDiskControl(DWORD command, void* param, DWORD size);
    int SpareMachineControl(DWORD command, tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param);
};

}  // namespace YKConfig

#endif
