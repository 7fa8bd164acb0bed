#include "IPageServices.h"

#include "ISearchSdkCalls.h"
#include "IAlarmHostSdkCalls.h"
#include "IStorageSdkCalls.h"
#include "XRNetSDK.h"

namespace YKConfig {

CPreviewWndMgr* IPageServices::Previews() { return nullptr; }

CMatrix* IPageServices::Matrix() { return nullptr; }

CDevConfigUnify* IPageServices::WindowHub(int) { return nullptr; }

QLocale IPageServices::ConfigLocale() { return QLocale(); }

QString IPageServices::DefaultFilePath() { return QString(); }

int IPageServices::ShowOnlyItemCount() { return 0; }

IPageServices::SPreviewPlay IPageServices::PreviewPlay() { return SPreviewPlay(); }

CAlarmDeviceNameResource* IPageServices::AlarmNames() { return nullptr; }

bool IPageServices::GetDVRConfig(int, unsigned, int, void*, unsigned, unsigned*) { return false; }

bool IPageServices::GetDeviceConfig(int, unsigned, unsigned, void*, unsigned, void*, void*, unsigned) { return false; }

bool IPageServices::GetDeviceStatus(int, unsigned, unsigned, void*, unsigned, void*, void*, unsigned) { return false; }

int IPageServices::StartRemoteConfig(int, unsigned, void*, unsigned, void (*)(unsigned, void*, unsigned, void*),
                                     void*) {
    return -1;
}

int IPageServices::GetNextRemoteConfig(int, void*, unsigned) { return -1; }

bool IPageServices::StopRemoteConfig(int) { return false; }

int IPageServices::StartDownload(int, unsigned, void*, unsigned, char*) { return -1; }

int IPageServices::GetDownloadState(int, unsigned*) { return -1; }

bool IPageServices::StopDownload(int) { return false; }

unsigned IPageServices::SdkLastError() { return NET_DVR_NOINIT; }

int IPageServices::SetAccessCameraInfo(int, int, tagNET_DVR_ACCESS_CAMERA_INFO*, void (*)(int, unsigned, void*),
                                       void*) {
    return -1;
}

bool IPageServices::CloseLongCfgHandle(int) { return false; }

int IPageServices::GetFileByName(int, const char*, const char*) { return -1; }

bool IPageServices::PlayBackControl(int, unsigned) { return false; }

bool IPageServices::StopGetFile(int) { return false; }

int IPageServices::GetDownloadPos(int) { return -1; }

bool IPageServices::GetPicture(int, const char*, char*, unsigned, unsigned*) { return false; }

long IPageServices::FindMatrixLog(int, int, unsigned, unsigned, tagVEDIOPLATLOG*, tagNET_DVR_TIME*, tagNET_DVR_TIME*) {
    return -1;
}

bool IPageServices::UploadLogo(int, int, tagNET_DVR_LOGO_UPLOAD_DESC&, QByteArray&) { return false; }

IStorageSdkCalls& IPageServices::StorageSdk() {
    // Its own defaults fail as a device without the storage calls does.
    static IStorageSdkCalls none;
    return none;
}

ISearchSdkCalls& IPageServices::SearchSdk() {
    // Its own defaults fail as a device without the searches does.
    static ISearchSdkCalls none;
    return none;
}

IAlarmHostSdkCalls& IPageServices::AlarmHostSdk() {
    // Its own defaults fail as a panel without the calls does.
    static IAlarmHostSdkCalls none;
    return none;
}

}  // namespace YKConfig
