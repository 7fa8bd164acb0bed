#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGPAGESERVICES_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGPAGESERVICES_H

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QLocale>
#include <QString>

#include "IPageServices.h"
#include "IStorageSdkCalls.h"

namespace kelotest {

// Page services that stand in for the SDK: every SDK call is written down
// as a line ("start <command> user <login>", "next <handle>", "stop <handle>",
// "download <kind> user <login> <file>", "state <handle>", "stop download
// <handle>"), a session or download gets `handle`, and the answers a page
// polls for come from the queues in order (an empty queue answers
// `idleAnswer`). The rest answers as a process without the library's
// services.
class CRecordingPageServices : public YKConfig::IPageServices {
public:
    struct SNext {
        int state = 0;
        std::vector<char> record;
    };

    YKConfig::CPreviewWndMgr* Previews() override { return nullptr; }
    YKConfig::CMatrix* Matrix() override { return nullptr; }
    QLocale ConfigLocale() override { return QLocale(); }
    QString DefaultFilePath() override { return QString(); }
    int ShowOnlyItemCount() override { return 0; }

    bool GetDVRConfig(int user, unsigned command, int, void*, unsigned, unsigned*) override {
        calls.push_back("get " + std::to_string(command) + " user " + std::to_string(user));
        return false;
    }
    bool GetDeviceConfig(int user, unsigned command, unsigned, void*, unsigned, void*, void*, unsigned) override {
        calls.push_back("device " + std::to_string(command) + " user " + std::to_string(user));
        return false;
    }
    // A status question is written down ("status <command> user <login>")
    // and answered with `status` when it holds a record, refused otherwise.
    bool GetDeviceStatus(int user, unsigned command, unsigned, void*, unsigned, void*, void* buffer,
                         unsigned size) override {
        calls.push_back("status " + std::to_string(command) + " user " + std::to_string(user));
        if (status.empty()) {
            return false;
        }
        std::memcpy(buffer, status.data(), std::min<size_t>(size, status.size()));
        return true;
    }
    int StartRemoteConfig(int user, unsigned command, void*, unsigned, void (*)(unsigned, void*, unsigned, void*),
                          void*) override {
        calls.push_back("start " + std::to_string(command) + " user " + std::to_string(user));
        return sessionRefused ? -1 : handle;
    }
    int GetNextRemoteConfig(int session, void* buffer, unsigned size) override {
        calls.push_back("next " + std::to_string(session));
        if (answers.empty()) {
            return idleAnswer;
        }
        SNext next = std::move(answers.front());
        answers.erase(answers.begin());
        if (buffer != nullptr && !next.record.empty()) {
            std::memcpy(buffer, next.record.data(), std::min<size_t>(size, next.record.size()));
        }
        return next.state;
    }
    bool StopRemoteConfig(int session) override {
        calls.push_back("stop " + std::to_string(session));
        return true;
    }
    int StartDownload(int user, unsigned kind, void*, unsigned, char* fileName) override {
        calls.push_back("download " + std::to_string(kind) + " user " + std::to_string(user) + " " + fileName);
        return handle;
    }
    int GetDownloadState(int download, unsigned*) override {
        calls.push_back("state " + std::to_string(download));
        if (downloadStates.empty()) {
            return idleAnswer;
        }
        const int state = downloadStates.front();
        downloadStates.erase(downloadStates.begin());
        return state;
    }
    bool StopDownload(int download) override {
        calls.push_back("stop download " + std::to_string(download));
        return true;
    }
    unsigned SdkLastError() override { return lastError; }
    // The storage pages' calls answer as a device without them.
    YKConfig::IStorageSdkCalls& StorageSdk() override { return storage; }

    // A matrix log search is written down and refused.
    long FindMatrixLog(int login, int, unsigned, unsigned, tagVEDIOPLATLOG*, tagNET_DVR_TIME*,
                       tagNET_DVR_TIME*) override {
        calls.push_back("matrix log user " + std::to_string(login));
        return -1;
    }
    bool UploadLogo(int, int, tagNET_DVR_LOGO_UPLOAD_DESC&, QByteArray&) override { return false; }

    int handle = 41;
    bool sessionRefused = false;
    int idleAnswer = -1;
    unsigned lastError = 23;
    std::vector<SNext> answers;
    std::vector<char> status;
    std::vector<int> downloadStates;
    std::vector<std::string> calls;
    YKConfig::IStorageSdkCalls storage;
};

}  // namespace kelotest

#endif
