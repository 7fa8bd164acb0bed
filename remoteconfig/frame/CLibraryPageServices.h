#ifndef YK_CONFIG_FRAME_CLIBRARYPAGESERVICES_H
#define YK_CONFIG_FRAME_CLIBRARYPAGESERVICES_H

#include "IPageServices.h"

namespace YKConfig {

// The library's own page services: its live previews, its matrix session
// and its settings file. Installed as the library loads, beside its
// provider.
class CLibraryPageServices : public IPageServices {
public:
    CPreviewWndMgr* Previews() override;
    CMatrix* Matrix() override;
    CDevConfigUnify* WindowHub(int handle) override;
    QLocale ConfigLocale() override;
    QString DefaultFilePath() override;
    int ShowOnlyItemCount() override;
    SPreviewPlay PreviewPlay() override;
    CAlarmDeviceNameResource* AlarmNames() override;

    bool GetDVRConfig(int userId, unsigned command, int channel, void* buffer, unsigned size,
                      unsigned* returned) override;
    bool GetDeviceConfig(int userId, unsigned command, unsigned count, void* condition, unsigned conditionSize,
                         void* statusList, void* buffer, unsigned size) override;
    bool GetDeviceStatus(int userId, unsigned command, unsigned count, void* condition, unsigned conditionSize,
                         void* statusList, void* buffer, unsigned size) override;
    int StartRemoteConfig(int userId, unsigned command, void* request, unsigned size,
                          void (*callback)(unsigned state, void* data, unsigned length, void* user),
                          void* user) override;
    int GetNextRemoteConfig(int handle, void* buffer, unsigned size) override;
    bool StopRemoteConfig(int handle) override;
    int StartDownload(int userId, unsigned kind, void* request, unsigned size, char* fileName) override;
    int GetDownloadState(int handle, unsigned* progress) override;
    bool StopDownload(int handle) override;
    unsigned SdkLastError() override;
    int SetAccessCameraInfo(int userId, int channel, tagNET_DVR_ACCESS_CAMERA_INFO* info,
                            void (*callback)(int handle, unsigned status, void* user), void* user) override;
    bool CloseLongCfgHandle(int handle) override;
    int GetFileByName(int userId, const char* fileName, const char* savedPath) override;
    bool PlayBackControl(int handle, unsigned command) override;
    bool StopGetFile(int handle) override;
    int GetDownloadPos(int handle) override;
    bool GetPicture(int userId, const char* fileName, char* buffer, unsigned size, unsigned* returned) override;

    long FindMatrixLog(int login, int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* condition,
                       tagNET_DVR_TIME* start, tagNET_DVR_TIME* stop) override;
    bool UploadLogo(int login, int channel, tagNET_DVR_LOGO_UPLOAD_DESC& desc, QByteArray& picture) override;

    IStorageSdkCalls& StorageSdk() override;
    ISearchSdkCalls& SearchSdk() override;
    IAlarmHostSdkCalls& AlarmHostSdk() override;

    static void Install();
};

}  // namespace YKConfig

#endif
