#include "RaidOperator.h"

#include <cstring>

#include "CYKRemErrorCode.h"

namespace YKConfig {

namespace {

// The SDK's error of the call that just failed, as the thread's error.
int RaidRecordError() {
    const int code = static_cast<int>(NET_DVR_GetLastError());
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
    return code;
}

// A call whose `failure` result means refused: recorded, and returned as is.
template <class Result>
Result RaidChecked(Result result, Result failure) {
    if (result == failure) {
        RaidRecordError();
    }
    return result;
}

constexpr LONG kNoHandle = -1;

}  // namespace

LONG RaidOperator::RaidFastConfig(char* name) {
    return RaidChecked(NET_DVR_RaidFastConfig(m_lUserID, name), kNoHandle);
}

BOOL RaidOperator::CreateArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param) {
    return RaidChecked<BOOL>(NET_DVR_CreateArray(m_lUserID, param), FALSE);
}

BOOL RaidOperator::CalcArraySize(tagNET_DVR_OPERATE_ARRAY_PARAM* param, unsigned long long* size) {
    return RaidChecked<BOOL>(NET_DVR_CalcArraySize(m_lUserID, param, size), FALSE);
}

BOOL RaidOperator::SetSpareDisk(tagNET_DVR_SPARE_DISK_PARAM* param) {
    return RaidChecked<BOOL>(NET_DVR_SetSpareDisk(m_lUserID, param), FALSE);
}

LONG RaidOperator::ScanRaidStart(NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user) {
    return RaidChecked(NET_DVR_ScanRaidStart(m_lUserID, callback, user), kNoHandle);
}

BOOL RaidOperator::DelArray(unsigned arrayId) { return RaidChecked<BOOL>(NET_DVR_DelArray(m_lUserID, arrayId), FALSE); }

BOOL RaidOperator::RebuildArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param) {
    return RaidChecked<BOOL>(NET_DVR_RebuildArray(m_lUserID, param), FALSE);
}

BOOL RaidOperator::MigrateArray(tagNET_DVR_OPERATE_ARRAY_PARAM* param) {
    return RaidChecked<BOOL>(NET_DVR_MigrateArray(m_lUserID, param), FALSE);
}

BOOL RaidOperator::DelVD(unsigned vdId) { return RaidChecked<BOOL>(NET_DVR_DelVD(m_lUserID, vdId), FALSE); }

BOOL RaidOperator::CreatVD(tagNET_DVR_OPERATE_VD_PARAM* param) {
    return RaidChecked<BOOL>(NET_DVR_CreateVD(m_lUserID, param), FALSE);
}

LONG RaidOperator::RaidPullDiskStart(int arrayId, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user) {
    return RaidChecked(NET_DVR_RaidPullDiskStart(m_lUserID, arrayId, callback, user), kNoHandle);
}

BOOL RaidOperator::RepairVD(unsigned vdId) { return RaidChecked<BOOL>(NET_DVR_RepairVD(m_lUserID, vdId), FALSE); }

LONG RaidOperator::AdapterUpgrade(char* path) {
    return RaidChecked(NET_DVR_AdapterUpgrade(m_lUserID, path), kNoHandle);
}

int RaidOperator::RemoteDiskControl(DWORD command, void* param, DWORD size) {
    if (m_lUserID < 0 || param == nullptr) {
        return 0;
    }
    if (!NET_DVR_RemoteControl(m_lUserID, command, param, size)) {
        RaidRecordError();
        return 0;
    }
    return 1;
}

int RaidOperator::DeleteInvalidDisk(tagNET_DVR_INVALID_DISK_PARAM* param) {
    return RemoteDiskControl(NET_DVR_DEL_INVALID_DISK, param, sizeof(tagNET_DVR_INVALID_DISK_PARAM));
}

int RaidOperator::MountDisk(tagNET_DVR_INVALID_MOUNT_DISK_PARAM* param) {
    return RemoteDiskControl(NET_DVR_MOUNT_DISK, param, sizeof(tagNET_DVR_INVALID_MOUNT_DISK_PARAM));
}

int RaidOperator::UnmountDisk(tagNET_DVR_INVALID_MOUNT_DISK_PARAM* param) {
    return RemoteDiskControl(NET_DVR_UNMOUNT_DISK, param, sizeof(tagNET_DVR_INVALID_MOUNT_DISK_PARAM));
}

// A missing record is not sent: the SDK would read 424 bytes from it.
int RaidOperator::SpareMachineControl(DWORD command, tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param) {
    if (m_lUserID < 0 || param == nullptr) {
        return -1;
    }
    if (!NET_DVR_RemoteControl(m_lUserID, command, param, sizeof(tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM))) {
        return RaidRecordError();
    }
    return 0;
}

int RaidOperator::AddSpareMachine(tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param) {
    return SpareMachineControl(NET_DVR_ADD_N_PLUS_ONE_DEVICE, param);
}

int RaidOperator::DeleteSpareMachine(tagNET_DVR_N_PLUS_ONE_DEVICE_PARAM* param) {
    return SpareMachineControl(NET_DVR_DELETE_N_PLUS_ONE_DEVICE, param);
}

LONG RaidOperator::StartNasSearch(tagNET_DVR_NET_DISK_SERACH_PARAM* param) {
    if (m_lUserID < 0 || param == nullptr) {
        return kNoHandle;
    }
    return RaidChecked(NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_NET_DISK_SEARCH, param,
                                                 sizeof(tagNET_DVR_NET_DISK_SERACH_PARAM), nullptr, nullptr),
                       kNoHandle);
}

LONG RaidOperator::NasGetNext(int handle, tagNET_DVR_NET_DISK_SERACH_RET* result) {
    if (handle == kNoHandle || result == nullptr) {
        return kNoHandle;
    }
    std::memset(result, 0, sizeof(*result));
    return NET_DVR_GetNextRemoteConfig(handle, result, sizeof(*result));
}

int RaidOperator::StopRemoteConfig(int handle) {
    if (handle == kNoHandle) {
        return 0;
    }
    if (!NET_DVR_StopRemoteConfig(handle)) {
        RaidRecordError();
        return 0;
    }
    return 1;
}

LONG RaidOperator::GetAddedMachine() {
    if (m_lUserID < 0) {
        return kNoHandle;
    }
    return NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_GET_N_PLUS_ONE_DEVICE, nullptr, 0, nullptr, nullptr);
}

LONG RaidOperator::GetNextAddedMachine(int handle, tagNET_DVR_N_PLUS_ONE_DEVICE_INFO* info) {
    if (handle < 0) {
        return kNoHandle;
    }
    return NET_DVR_GetNextRemoteConfig(handle, info, sizeof(tagNET_DVR_N_PLUS_ONE_DEVICE_INFO));
}

// A count of 0 or less asks for nothing: a negative one would become a
// negative byte length.
LONG RaidOperator::StartManualVQD(unsigned* channels, int count) {
    if (m_lUserID < 0 || count <= 0 || channels == nullptr) {
        return kNoHandle;
    }
    return RaidChecked(NET_DVR_StartRemoteConfig(m_lUserID, NET_DVR_MANUAL_VQD, channels,
                                                 static_cast<DWORD>(count) * sizeof(unsigned), nullptr, nullptr),
                       kNoHandle);
}

LONG RaidOperator::ManualVQDInfoNext(int handle, tagNET_DVR_VQD_DIAGNOSE_INFO* info) {
    if (handle == kNoHandle) {
        return kNoHandle;
    }
    return RaidChecked(NET_DVR_GetNextRemoteConfig(handle, info, sizeof(tagNET_DVR_VQD_DIAGNOSE_INFO)), kNoHandle);
}

LONG RaidOperator::StopManualVQD(int handle) {
    if (handle == kNoHandle) {
        return kNoHandle;
    }
    return NET_DVR_StopRemoteConfig(handle);
}

LONG RaidOperator::StartIPSANSearch(tagNET_DVR_IPSAN_SERACH_PARAM* param) {
    if (m_lUserID < 0 || param == nullptr) {
        return kNoHandle;
    }
    return RaidChecked(NET_DVR_FindIpSanDirectory(m_lUserID, param), kNoHandle);
}

LONG RaidOperator::IPSANGetNext(int handle, tagNET_DVR_IPSAN_SERACH_RET* result) {
    if (handle == kNoHandle || result == nullptr) {
        return kNoHandle;
    }
    std::memset(result, 0, sizeof(*result));
    return NET_DVR_FindNextDirectory(handle, result);
}

LONG RaidOperator::StopIPSANSearch(int handle) {
    if (handle == kNoHandle) {
        return kNoHandle;
    }
    return NET_DVR_FindDirectoryClose(handle);
}

}  // namespace YKConfig
