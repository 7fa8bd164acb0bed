#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGALARMHOSTSDK_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGALARMHOSTSDK_H

#include <memory>
#include <string>
#include <vector>

#include "IAlarmHostSdkCalls.h"
#include "IPageServices.h"

namespace kelotest {

// The alarm panel pages' own SDK calls written down as lines ("download
// user <login> voice <n>", "upload user <login> voice <n>", "download
// progress <handle>", "download state <handle>", "upload progress
// <handle>", "upload state <handle>", "stop download <handle>", "stop
// upload <handle>", "audio user <login> voice <n> command <c>", "control
// user <login> command <c> size <bytes>"). A transfer gets `handle`, polls
// answer `progress` and `state`, and every other call succeeds.
class CRecordingAlarmHostSdk : public YKConfig::IAlarmHostSdkCalls {
public:
    LONG StartDownloadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) override {
        calls.push_back("download user " + std::to_string(login) + " voice " + std::to_string(transfer->byVoiceNo));
        return handle;
    }
    LONG GetDownloadFileProgress(LONG transfer) override {
        calls.push_back("download progress " + std::to_string(transfer));
        return progress;
    }
    LONG GetDownloadFileState(LONG transfer) override {
        calls.push_back("download state " + std::to_string(transfer));
        return state;
    }
    bool StopDownloadFile(LONG transfer) override {
        calls.push_back("stop download " + std::to_string(transfer));
        return true;
    }
    LONG StartUploadFile(LONG login, NET_DVR_VOICE_FILE_TRANSFER* transfer) override {
        calls.push_back("upload user " + std::to_string(login) + " voice " + std::to_string(transfer->byVoiceNo));
        return handle;
    }
    LONG GetUploadFileProgress(LONG transfer) override {
        calls.push_back("upload progress " + std::to_string(transfer));
        return progress;
    }
    LONG GetUploadFileState(LONG transfer) override {
        calls.push_back("upload state " + std::to_string(transfer));
        return state;
    }
    bool StopUploadFile(LONG transfer) override {
        calls.push_back("stop upload " + std::to_string(transfer));
        return true;
    }
    bool AudioCtrl(LONG login, LONG voice, DWORD command) override {
        calls.push_back("audio user " + std::to_string(login) + " voice " + std::to_string(voice) + " command " +
                        std::to_string(command));
        return true;
    }
    bool RemoteControl(LONG login, DWORD command, void*, DWORD size) override {
        calls.push_back("control user " + std::to_string(login) + " command " + std::to_string(command) + " size " +
                        std::to_string(size));
        return true;
    }

    std::vector<std::string> calls;
    LONG handle = 41;
    LONG progress = 50;
    LONG state = 2;
};

// Page services whose alarm panel calls are `sdk`'s; the rest answers as a
// process without the library's services.
class CAlarmHostSdkServices : public YKConfig::IPageServices {
public:
    YKConfig::IAlarmHostSdkCalls& AlarmHostSdk() override { return sdk; }

    CRecordingAlarmHostSdk sdk;
};

}  // namespace kelotest

#endif
