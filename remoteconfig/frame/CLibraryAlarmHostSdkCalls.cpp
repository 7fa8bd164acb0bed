#include "CLibraryAlarmHostSdkCalls.h"

namespace YKConfig {

LONG CLibraryAlarmHostSdkCalls::StartDownloadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) {
    return NET_DVR_StartDownloadFile(login, transfer);
}

LONG CLibraryAlarmHostSdkCalls::GetDownloadFileProgress(LONG handle) { return NET_DVR_GetDownloadFileProgress(handle); }

LONG CLibraryAlarmHostSdkCalls::GetDownloadFileState(LONG handle) { return NET_DVR_GetDownloadFileState(handle); }

bool CLibraryAlarmHostSdkCalls::StopDownloadFile(LONG handle) { return NET_DVR_StopDownloadFile(handle) != FALSE; }

LONG CLibraryAlarmHostSdkCalls::StartUploadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) {
    return NET_DVR_StartUploadFile(login, transfer);
}

LONG CLibraryAlarmHostSdkCalls::GetUploadFileProgress(LONG handle) { return NET_DVR_GetUploadFileProgress(handle); }

LONG CLibraryAlarmHostSdkCalls::GetUploadFileState(LONG handle) { return NET_DVR_GetUploadFileState(handle); }

bool CLibraryAlarmHostSdkCalls::StopUploadFile(LONG handle) { return NET_DVR_StopUploadFile(handle) != FALSE; }

bool CLibraryAlarmHostSdkCalls::AudioCtrl(LONG login, LONG voice, DWORD command) {
    return NET_DVR_AudioCtrl(login, voice, command) != FALSE;
}

bool CLibraryAlarmHostSdkCalls::RemoteControl(LONG login, DWORD command, void* block, DWORD size) {
    return NET_DVR_RemoteControl(login, command, block, size) != FALSE;
}

}  // namespace YKConfig
