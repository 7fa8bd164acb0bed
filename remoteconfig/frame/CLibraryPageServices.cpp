#include "CLibraryPageServices.h"

#include "CLibraryAlarmHostSdkCalls.h"
#include "CMainWinFactory.h"
#include "CLibrarySearchSdkCalls.h"
#include "CLibraryStorageSdkCalls.h"
#include "CMatrix.h"
#include "CPageContext.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "common/CAlarmDeviceNameResource.h"
#include "preview/CPreviewWndMgr.h"

namespace YKConfig {

namespace {

ConfigFileManager& PageSettings() { return *CSingleton<ConfigFileManager>::Instance(); }

}  // namespace

CPreviewWndMgr* CLibraryPageServices::Previews() { return Singleton<CPreviewWndMgr>::instance(); }

CAlarmDeviceNameResource* CLibraryPageServices::AlarmNames() {
    return CSingleton<CAlarmDeviceNameResource>::Instance();
}

CMatrix* CLibraryPageServices::Matrix() { return Singleton<CMatrix>::instance(); }

CDevConfigUnify* CLibraryPageServices::WindowHub(int handle) {
    return Singleton<CMainWinFactory>::instance()->GetDevByHandle(handle);
}

QLocale CLibraryPageServices::ConfigLocale() { return PageSettings().GetConfigLocale(); }

QString CLibraryPageServices::DefaultFilePath() { return PageSettings().GetDefaultFilePath(); }

int CLibraryPageServices::ShowOnlyItemCount() {
    QList<YK_REM_TreeItem> items;
    return PageSettings().GetConfigItem(items) ? static_cast<int>(items.size()) : 0;
}

IPageServices::SPreviewPlay CLibraryPageServices::PreviewPlay() {
    const ConfigFileManager& settings = PageSettings();
    SPreviewPlay play;
    play.mode = settings.GetPlayMode();
    play.streamCallBack = settings.GetStreamCallBack();
    play.drawCallBack = settings.GetDrawCallBack();
    play.userData = settings.GetUserDate();
    return play;
}

bool CLibraryPageServices::GetDVRConfig(int userId, unsigned command, int channel, void* buffer, unsigned size,
                                        unsigned* returned) {
    DWORD bytes = 0;
    const bool done = NET_DVR_GetDVRConfig(userId, command, channel, buffer, size, &bytes) != FALSE;
    if (returned != nullptr) {
        *returned = bytes;
    }
    return done;
}

bool CLibraryPageServices::GetDeviceConfig(int userId, unsigned command, unsigned count, void* condition,
                                           unsigned conditionSize, void* statusList, void* buffer, unsigned size) {
    return NET_DVR_GetDeviceConfig(userId, command, count, condition, conditionSize, statusList, buffer, size) != FALSE;
}

bool CLibraryPageServices::GetDeviceStatus(int userId, unsigned command, unsigned count, void* condition,
                                           unsigned conditionSize, void* statusList, void* buffer, unsigned size) {
    return NET_DVR_GetDeviceStatus(userId, command, count, condition, conditionSize, statusList, buffer, size) != FALSE;
}

int CLibraryPageServices::StartRemoteConfig(int userId, unsigned command, void* request, unsigned size,
                                            void (*callback)(unsigned state, void* data, unsigned length, void* user),
                                            void* user) {
    return NET_DVR_StartRemoteConfig(userId, command, request, size, callback, user);
}

int CLibraryPageServices::GetNextRemoteConfig(int handle, void* buffer, unsigned size) {
    return NET_DVR_GetNextRemoteConfig(handle, buffer, size);
}

bool CLibraryPageServices::StopRemoteConfig(int handle) { return NET_DVR_StopRemoteConfig(handle) != FALSE; }

int CLibraryPageServices::StartDownload(int userId, unsigned kind, void* request, unsigned size, char* fileName) {
    return NET_DVR_StartDownload(userId, kind, request, size, fileName);
}

int CLibraryPageServices::GetDownloadState(int handle, unsigned* progress) {
    DWORD done = 0;
    const LONG state = NET_DVR_GetDownloadState(handle, &done);
    if (progress != nullptr) {
        *progress = done;
    }
    return state;
}

bool CLibraryPageServices::StopDownload(int handle) { return NET_DVR_StopDownload(handle) != FALSE; }

unsigned CLibraryPageServices::SdkLastError() { return NET_DVR_GetLastError(); }

int CLibraryPageServices::SetAccessCameraInfo(int userId, int channel, tagNET_DVR_ACCESS_CAMERA_INFO* info,
                                              void (*callback)(int handle, unsigned status, void* user), void* user) {
    return NET_DVR_SetAccessCameraInfo(userId, channel, info, callback, user);
}

bool CLibraryPageServices::CloseLongCfgHandle(int handle) { return NET_DVR_CloseLongCfgHandle(handle) != FALSE; }

int CLibraryPageServices::GetFileByName(int userId, const char* fileName, const char* savedPath) {
    return NET_DVR_GetFileByName(userId, fileName, savedPath);
}

bool CLibraryPageServices::PlayBackControl(int handle, unsigned command) {
    return NET_DVR_PlayBackControl(handle, command, 0, nullptr) != FALSE;
}

bool CLibraryPageServices::StopGetFile(int handle) { return NET_DVR_StopGetFile(handle) != FALSE; }

int CLibraryPageServices::GetDownloadPos(int handle) { return NET_DVR_GetDownloadPos(handle); }

bool CLibraryPageServices::GetPicture(int userId, const char* fileName, char* buffer, unsigned size,
                                      unsigned* returned) {
    DWORD got = 0;
    const bool ok = NET_DVR_GetPicture_V30(userId, fileName, buffer, size, &got) != FALSE;
    if (returned != nullptr) {
        *returned = static_cast<unsigned>(got);
    }
    return ok;
}

IStorageSdkCalls& CLibraryPageServices::StorageSdk() {
    static CLibraryStorageSdkCalls calls;
    return calls;
}

ISearchSdkCalls& CLibraryPageServices::SearchSdk() {
    static CLibrarySearchSdkCalls calls;
    return calls;
}

IAlarmHostSdkCalls& CLibraryPageServices::AlarmHostSdk() {
    static CLibraryAlarmHostSdkCalls calls;
    return calls;
}

void CLibraryPageServices::Install() {
    static CLibraryPageServices services;
    CPageContext::InstallLibraryServices(&services);
    // The hub's search objects search through them while no page handed
    // them its own.
    ISearchSdkCalls::InstallLibraryCalls(&services.SearchSdk());
    CPreviewWndMgr::SetHubLookup([](int handle) { return services.WindowHub(handle); });
}

long CLibraryPageServices::FindMatrixLog(int login, int mode, unsigned major, unsigned minor,
                                         tagVEDIOPLATLOG* condition, tagNET_DVR_TIME* start, tagNET_DVR_TIME* stop) {
    return NET_DVR_FindDVRLog_Matrix(login, mode, major, minor, condition, start, stop);
}

bool CLibraryPageServices::UploadLogo(int login, int channel, tagNET_DVR_LOGO_UPLOAD_DESC& desc, QByteArray& picture) {
    return NET_DVR_UploadLogo(login, static_cast<DWORD>(channel), &desc, picture.data()) != 0;
}

}  // namespace YKConfig
