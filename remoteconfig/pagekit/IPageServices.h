#ifndef YK_CONFIG_PAGEKIT_IPAGESERVICES_H
#define YK_CONFIG_PAGEKIT_IPAGESERVICES_H

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "CPageCallbacks.h"

struct tagNET_DVR_TIME;
struct tagVEDIOPLATLOG;
struct tagNET_DVR_LOGO_UPLOAD_DESC;
struct tagNET_DVR_ACCESS_CAMERA_INFO;

namespace YKConfig {

class CAlarmDeviceNameResource;
class CDevConfigUnify;
class CMatrix;
class CPreviewWndMgr;
class IAlarmHostSdkCalls;
class ISearchSdkCalls;
class IStorageSdkCalls;

// What the library offers every page beyond its window: the live previews
// of the windows, the matrix session, what the settings file says, and the
// SDK calls a page has to make itself. Pages reach these through their
// context, never as process-wide objects, so a page includes nothing of
// the window layer and a test can hand a page services of its own. The
// library installs its own as it loads; every call it does not answer
// (a test's services, a process without the library's) answers as a
// device without the service, and an SDK that was never started, would.
class IPageServices {
public:
    virtual ~IPageServices() = default;

    // The live previews of the configuration windows; null without them.
    virtual CPreviewWndMgr* Previews();
    // The matrix the library logged into; null without one.
    virtual CMatrix* Matrix();
    // The hub of the configuration window with the handle; null when no
    // window has it.
    virtual CDevConfigUnify* WindowHub(int handle);
    // The language of the configuration windows.
    virtual QLocale ConfigLocale();
    // The folder the settings name for files the operator saves.
    virtual QString DefaultFilePath();
    // How many tree items the host limited the windows to; 0 when they
    // show the whole tree (less any items the host hid).
    virtual int ShowOnlyItemCount();
    // How the host wants live previews played: by the library (mode 0) or
    // by the host (mode 1) through its stream and draw callbacks with their
    // user data.
    struct SPreviewPlay {
        int mode = 0;
        void* streamCallBack = nullptr;
        void* drawCallBack = nullptr;
        void* userData = nullptr;
    };
    virtual SPreviewPlay PreviewPlay();
    // The display names of an alarm panel's values, the tables every alarm
    // panel page shares; null without them.
    virtual CAlarmDeviceNameResource* AlarmNames();

    // The SDK's calls the IP camera and network pages make with the hub's
    // login, unchanged: their answers are the SDK's.
    // NET_DVR_GetDVRConfig.
    virtual bool GetDVRConfig(int userId, unsigned command, int channel, void* buffer, unsigned size,
                              unsigned* returned);
    // NET_DVR_GetDeviceConfig.
    virtual bool GetDeviceConfig(int userId, unsigned command, unsigned count, void* condition, unsigned conditionSize,
                                 void* statusList, void* buffer, unsigned size);
    // NET_DVR_GetDeviceStatus.
    virtual bool GetDeviceStatus(int userId, unsigned command, unsigned count, void* condition, unsigned conditionSize,
                                 void* statusList, void* buffer, unsigned size);
    // NET_DVR_StartRemoteConfig: the session's handle, or -1.
    virtual int StartRemoteConfig(int userId, unsigned command, void* request, unsigned size,
                                  void (*callback)(unsigned state, void* data, unsigned length, void* user),
                                  void* user);
    // NET_DVR_GetNextRemoteConfig: the SDK's state of the answer.
    virtual int GetNextRemoteConfig(int handle, void* buffer, unsigned size);
    // NET_DVR_StopRemoteConfig.
    virtual bool StopRemoteConfig(int handle);
    // NET_DVR_StartDownload: the download's handle, or -1.
    virtual int StartDownload(int userId, unsigned kind, void* request, unsigned size, char* fileName);
    // NET_DVR_GetDownloadState.
    virtual int GetDownloadState(int handle, unsigned* progress);
    // NET_DVR_StopDownload.
    virtual bool StopDownload(int handle);
    // NET_DVR_GetLastError: the SDK's error of the calling thread's last call.
    virtual unsigned SdkLastError();
    // NET_DVR_SetAccessCameraInfo: the running write's handle, or -1; its
    // statuses come on the SDK's thread.
    virtual int SetAccessCameraInfo(int userId, int channel, tagNET_DVR_ACCESS_CAMERA_INFO* info,
                                    void (*callback)(int handle, unsigned status, void* user), void* user);
    // NET_DVR_CloseLongCfgHandle: no status comes once it returned.
    virtual bool CloseLongCfgHandle(int handle);

    // The SDK's calls of the record file transfers and the picture export,
    // made on the thread that asks (a worker's among them), unchanged.
    // NET_DVR_GetFileByName: the transfer's handle, or -1.
    virtual int GetFileByName(int userId, const char* fileName, const char* savedPath);
    // NET_DVR_PlayBackControl on a transfer, without an input value.
    virtual bool PlayBackControl(int handle, unsigned command);
    // NET_DVR_StopGetFile.
    virtual bool StopGetFile(int handle);
    // NET_DVR_GetDownloadPos: 0-100, anything else failed.
    virtual int GetDownloadPos(int handle);
    // NET_DVR_GetPicture_V30.
    virtual bool GetPicture(int userId, const char* fileName, char* buffer, unsigned size, unsigned* returned);

    // Opens a log search of the matrix login; the SDK's handle, -1 refused.
    virtual long FindMatrixLog(int login, int mode, unsigned major, unsigned minor, tagVEDIOPLATLOG* condition,
                               tagNET_DVR_TIME* start, tagNET_DVR_TIME* stop);
    // Sends a logo picture to a channel of the login's device; false when the SDK refused it.
    virtual bool UploadLogo(int login, int channel, tagNET_DVR_LOGO_UPLOAD_DESC& desc, QByteArray& picture);

    // The SDK calls the storage pages make themselves (IStorageSdkCalls).
    virtual IStorageSdkCalls& StorageSdk();
    // The SDK calls of the hub's record, picture and log search objects,
    // which a page hands them before it searches (ISearchSdkCalls).
    virtual ISearchSdkCalls& SearchSdk();
    // The SDK calls the alarm panel's pages make themselves
    // (IAlarmHostSdkCalls).
    virtual IAlarmHostSdkCalls& AlarmHostSdk();

    // Where the SDK's callbacks of a page find the page: the services
    // outlive every session a page starts through them.
    CPageCallbacks& Callbacks() { return m_callbacks; }

private:
    CPageCallbacks m_callbacks;
};

}  // namespace YKConfig

#endif
