#ifndef YK_CONFIG_FRAME_CLIBRARYALARMHOSTSDKCALLS_H
#define YK_CONFIG_FRAME_CLIBRARYALARMHOSTSDKCALLS_H

#include "IAlarmHostSdkCalls.h"

namespace YKConfig {

// The alarm panel pages' own SDK calls as the library makes them: straight
// to the network device SDK.
class CLibraryAlarmHostSdkCalls : public IAlarmHostSdkCalls {
public:
    LONG StartDownloadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) override;
    LONG GetDownloadFileProgress(LONG handle) override;
    LONG GetDownloadFileState(LONG handle) override;
    bool StopDownloadFile(LONG handle) override;
    LONG StartUploadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) override;
    LONG GetUploadFileProgress(LONG handle) override;
    LONG GetUploadFileState(LONG handle) override;
    bool StopUploadFile(LONG handle) override;
    bool AudioCtrl(LONG login, LONG voice, DWORD command) override;
    bool RemoteControl(LONG login, DWORD command, void* block, DWORD size) override;
};

}  // namespace YKConfig

#endif
