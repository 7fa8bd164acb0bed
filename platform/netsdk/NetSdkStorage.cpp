#include "xrnetsdk/NetSdkStorage.h"

#include <string>

#include "CNetSdkCall.h"
#include "CSimFaults.h"
#include "CSimPanelSessions.h"
#include "CSimStorage.h"
#include "NetSdkFishEyeCalls.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

kelosim::CSimStorage& Storage() { return kelosim::CSimStorage::Instance(); }

// A RAID call that changes the model; `id` names the array or virtual disk
// of the calls that take one.
BOOL StorageArrayCall(const char* function, LONG login, const void* param, uint32_t id, unsigned long long* size,
                      const std::string& detail) {
    CNetSdkCall call(function, login, detail);
    DWORD error = call.Begin();
    uint64_t bytes = 0;
    if (error == 0) {
        error = Storage().ArrayOperation(login, function, param, id, size != nullptr ? &bytes : nullptr);
    }
    if (error == 0 && size != nullptr) {
        *size = bytes;
    }
    return call.Finish(error);
}

// A call that hands out a handle: the handle, or -1 with the error kept.
template <class Start>
LONG StorageHandleCall(const char* function, LONG login, const std::string& detail, Start start) {
    CNetSdkCall call(function, login, detail);
    DWORD error = call.Begin();
    int32_t handle = -1;
    if (error == 0) {
        error = start(&handle);
    }
    return call.Finish(error) ? handle : -1;
}

// A fetch whose status is its result; an SDK error comes as -(error).
LONG StorageFetchCall(const char* function, LONG handle, int32_t status) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == 0 && status < 0) {
        error = static_cast<DWORD>(-status);
    }
    return call.Finish(error) ? status : -1;
}

BOOL StorageHandleClose(const char* function, LONG handle, uint32_t (kelosim::CSimStorage::*close)(int32_t)) {
    CNetSdkCall call(function, -1, "handle=" + std::to_string(handle));
    DWORD error = call.Begin();
    if (error == 0) {
        error = (Storage().*close)(handle);
    }
    return call.Finish(error);
}

std::string StorageIdDetail(DWORD id) { return "id=" + std::to_string(id); }

}  // namespace

extern "C" {

LONG NET_DVR_RaidFastConfig(LONG lUserID, char* pName) {
    return StorageHandleCall("NET_DVR_RaidFastConfig", lUserID, std::string(),
                             [&](int32_t* handle) { return Storage().FastConfig(lUserID, pName, handle); });
}

BOOL NET_DVR_FastConfigProcess(LONG lHandle, DWORD* lpState) {
    CNetSdkCall call("NET_DVR_FastConfigProcess", -1, "handle=" + std::to_string(lHandle));
    DWORD error = call.Begin();
    uint32_t state = 0;
    if (error == 0) {
        error = lpState == nullptr ? static_cast<DWORD>(NET_DVR_PARAMETER_ERROR)
                                   : Storage().FastConfigProcess(lHandle, &state);
    }
    if (error == 0) {
        *lpState = state;
    }
    return call.Finish(error);
}

BOOL NET_DVR_CloseFastConfig(LONG lHandle) {
    return StorageHandleClose("NET_DVR_CloseFastConfig", lHandle, &kelosim::CSimStorage::CloseFastConfig);
}

BOOL NET_DVR_CreateArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam) {
    return StorageArrayCall("NET_DVR_CreateArray", lUserID, lpParam, 0, nullptr, std::string());
}

BOOL NET_DVR_CalcArraySize(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam, unsigned long long* lpSize) {
    if (lpSize == nullptr) {
        CNetSdkCall call("NET_DVR_CalcArraySize", lUserID);
        const DWORD error = call.Begin();
        return call.Finish(error != 0 ? error : NET_DVR_PARAMETER_ERROR);
    }
    return StorageArrayCall("NET_DVR_CalcArraySize", lUserID, lpParam, 0, lpSize, std::string());
}

BOOL NET_DVR_SetSpareDisk(LONG lUserID, LPNET_DVR_SPARE_DISK_PARAM lpParam) {
    return StorageArrayCall("NET_DVR_SetSpareDisk", lUserID, lpParam, 0, nullptr, std::string());
}

BOOL NET_DVR_DelArray(LONG lUserID, DWORD dwArrayID) {
    return StorageArrayCall("NET_DVR_DelArray", lUserID, nullptr, dwArrayID, nullptr, StorageIdDetail(dwArrayID));
}

BOOL NET_DVR_RebuildArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam) {
    return StorageArrayCall("NET_DVR_RebuildArray", lUserID, lpParam, 0, nullptr, std::string());
}

BOOL NET_DVR_MigrateArray(LONG lUserID, LPNET_DVR_OPERATE_ARRAY_PARAM lpParam) {
    return StorageArrayCall("NET_DVR_MigrateArray", lUserID, lpParam, 0, nullptr, std::string());
}

BOOL NET_DVR_CreateVD(LONG lUserID, LPNET_DVR_OPERATE_VD_PARAM lpParam) {
    return StorageArrayCall("NET_DVR_CreateVD", lUserID, lpParam, 0, nullptr, std::string());
}

BOOL NET_DVR_DelVD(LONG lUserID, DWORD dwVDID) {
    return StorageArrayCall("NET_DVR_DelVD", lUserID, nullptr, dwVDID, nullptr, StorageIdDetail(dwVDID));
}

BOOL NET_DVR_RepairVD(LONG lUserID, DWORD dwVDID) {
    return StorageArrayCall("NET_DVR_RepairVD", lUserID, nullptr, dwVDID, nullptr, StorageIdDetail(dwVDID));
}

LONG NET_DVR_ScanRaidStart(LONG lUserID, NET_DVR_RAID_PROGRESS_CALLBACK fnCallback, void* pUserData) {
    return StorageHandleCall("NET_DVR_ScanRaidStart", lUserID, std::string(), [&](int32_t* handle) {
        return Storage().StartScan(lUserID, fnCallback, pUserData, handle);
    });
}

LONG NET_DVR_RaidPullDiskStart(LONG lUserID, LONG lArrayID, NET_DVR_RAID_PROGRESS_CALLBACK fnCallback,
                               void* pUserData) {
    return StorageHandleCall(
        "NET_DVR_RaidPullDiskStart", lUserID, StorageIdDetail(static_cast<DWORD>(lArrayID)),
        [&](int32_t* handle) { return Storage().StartPullDisk(lUserID, lArrayID, fnCallback, pUserData, handle); });
}

LONG NET_DVR_Upgrade(LONG lUserID, char* sFileName) {
    return StorageHandleCall("NET_DVR_Upgrade", lUserID, std::string(), [&](int32_t* handle) {
        return Storage().StartUpgrade(lUserID, sFileName, false, handle);
    });
}

LONG NET_DVR_AdapterUpgrade(LONG lUserID, char* sFileName) {
    return StorageHandleCall("NET_DVR_AdapterUpgrade", lUserID, std::string(),
                             [&](int32_t* handle) { return Storage().StartUpgrade(lUserID, sFileName, true, handle); });
}

int NET_DVR_GetUpgradeState(LONG lUpgradeHandle) {
    const int state = Storage().UpgradeState(lUpgradeHandle);
    return StorageFetchCall("NET_DVR_GetUpgradeState", lUpgradeHandle,
                            state < 0 ? -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR) : state);
}

int NET_DVR_GetUpgradeProgress(LONG lUpgradeHandle) {
    const int progress = Storage().UpgradeProgress(lUpgradeHandle);
    return StorageFetchCall("NET_DVR_GetUpgradeProgress", lUpgradeHandle,
                            progress < 0 ? -static_cast<int32_t>(NET_DVR_PARAMETER_ERROR) : progress);
}

BOOL NET_DVR_CloseUpgradeHandle(LONG lUpgradeHandle) {
    return StorageHandleClose("NET_DVR_CloseUpgradeHandle", lUpgradeHandle, &kelosim::CSimStorage::CloseUpgrade);
}

LONG NET_DVR_GetNextRemoteConfig(LONG lHandle, void* lpOutBuff, DWORD dwOutBuffSize) {
    kelosim::CSimPanelSessions& panel = kelosim::CSimPanelSessions::Instance();
    const int32_t status = panel.Owns(lHandle) ? panel.Next(lHandle, lpOutBuff, dwOutBuffSize)
                                               : Storage().NextRecord(lHandle, lpOutBuff, dwOutBuffSize);
    return StorageFetchCall("NET_DVR_GetNextRemoteConfig", lHandle, status);
}

LONG NET_DVR_FindIpSanDirectory(LONG lUserID, LPNET_DVR_IPSAN_SERACH_PARAM lpParam) {
    const std::string request =
        lpParam != nullptr ? "in=" + NetSdkFishEyeHex(lpParam, sizeof(NET_DVR_IPSAN_SERACH_PARAM)) : std::string();
    return StorageHandleCall("NET_DVR_FindIpSanDirectory", lUserID, request,
                             [&](int32_t* handle) { return Storage().StartDirectorySearch(lUserID, lpParam, handle); });
}

LONG NET_DVR_FindNextDirectory(LONG lFindHandle, LPNET_DVR_IPSAN_SERACH_RET lpResult) {
    return StorageFetchCall("NET_DVR_FindNextDirectory", lFindHandle, Storage().NextDirectory(lFindHandle, lpResult));
}

BOOL NET_DVR_FindDirectoryClose(LONG lFindHandle) {
    return StorageHandleClose("NET_DVR_FindDirectoryClose", lFindHandle, &kelosim::CSimStorage::CloseDirectorySearch);
}

}  // extern "C"
