#include "CLibraryStorageSdkCalls.h"

namespace YKConfig {

unsigned CLibraryStorageSdkCalls::LastError() { return static_cast<unsigned>(NET_DVR_GetLastError()); }

bool CLibraryStorageSdkCalls::GetDiskList(int login, NET_DVR_DISKABILITY_LIST* list) {
    return NET_DVR_GetDiskList(login, list) != FALSE;
}

int CLibraryStorageSdkCalls::Backup(int login, DWORD type, void* param, DWORD size) {
    return NET_DVR_Backup(login, type, param, size);
}

bool CLibraryStorageSdkCalls::GetBackupProgress(int handle, DWORD* state) {
    return NET_DVR_GetBackupProgress(handle, state) != FALSE;
}

bool CLibraryStorageSdkCalls::StopBackup(int handle) { return NET_DVR_StopBackup(handle) != FALSE; }

bool CLibraryStorageSdkCalls::FastConfigProcess(int handle, DWORD* state) {
    return NET_DVR_FastConfigProcess(handle, state) != FALSE;
}

bool CLibraryStorageSdkCalls::CloseFastConfig(int handle) { return NET_DVR_CloseFastConfig(handle) != FALSE; }

int CLibraryStorageSdkCalls::StartRemoteConfig(int login, DWORD command) {
    return NET_DVR_StartRemoteConfig(login, command, nullptr, 0, nullptr, nullptr);
}

bool CLibraryStorageSdkCalls::GetRemoteConfigState(int handle, DWORD* state) {
    return NET_DVR_GetRemoteConfigState(handle, state) != FALSE;
}

bool CLibraryStorageSdkCalls::StopRemoteConfig(int handle) { return NET_DVR_StopRemoteConfig(handle) != FALSE; }

bool CLibraryStorageSdkCalls::CloseFormatHandle(int handle) { return NET_DVR_CloseFormatHandle(handle) != FALSE; }

int CLibraryStorageSdkCalls::GetUpgradeState(int handle) { return NET_DVR_GetUpgradeState(handle); }

int CLibraryStorageSdkCalls::GetUpgradeProgress(int handle) { return NET_DVR_GetUpgradeProgress(handle); }

bool CLibraryStorageSdkCalls::CloseUpgradeHandle(int handle) { return NET_DVR_CloseUpgradeHandle(handle) != FALSE; }

}  // namespace YKConfig
