#ifndef YK_CONFIG_PAGEKIT_IALARMHOSTSDKCALLS_H
#define YK_CONFIG_PAGEKIT_IALARMHOSTSDKCALLS_H

#include "XRNetSDK.h"

namespace YKConfig {

// The SDK calls the alarm panel's pages make themselves, beside the hub:
// the prompt voice transfers and their controls, and the panel's remote
// controls (the LED screen's switch and brightness). The calls and their
// answers are the SDK's, named from the panel's side as the SDK names
// them. What this base answers is a panel without them: every call fails
// and no handle is given.
class IAlarmHostSdkCalls {
public:
    virtual ~IAlarmHostSdkCalls() = default;

    virtual LONG StartDownloadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) {
        (void)login;
        (void)transfer;
        return -1;
    }
    virtual LONG GetDownloadFileProgress(LONG handle) {
        (void)handle;
        return -1;
    }
    virtual LONG GetDownloadFileState(LONG handle) {
        (void)handle;
        return -1;
    }
    virtual bool StopDownloadFile(LONG handle) {
        (void)handle;
        return false;
    }
    virtual LONG StartUploadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) {
        (void)login;
        (void)transfer;
        return -1;
    }
    virtual LONG GetUploadFileProgress(LONG handle) {
        (void)handle;
        return -1;
    }
    virtual LONG GetUploadFileState(LONG handle) {
        (void)handle;
        return -1;
    }
    virtual bool StopUploadFile(LONG handle) {
        (void)handle;
        return false;
    }
    // Plays or clears one prompt voice.
    virtual bool AudioCtrl(LONG login, LONG voice, DWORD command) {
        (void)login;
        (void)voice;
        (void)command;
        return false;
    }
    virtual bool RemoteControl(LONG login, DWORD command, void* block, DWORD size) {
        (void)login;
        (void)command;
        (void)block;
        (void)size;
        return false;
    }
};

}  // namespace YKConfig

#endif
