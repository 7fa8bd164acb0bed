#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGPAGESERVICES_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGPAGESERVICES_H

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QLocale>
#include <QString>

#include "IPageServices.h"
#include "IStorageSdkCalls.h"
#include "RecordingSearchCalls.h"

namespace kelotest {

// Page services that stand in for the SDK: every SDK call is written down
// as a line ("start <command> user <login>", "next <handle>", "stop <handle>",
// "download <kind> user <login> <file>", "state <handle>", "stop download
// <handle>", "file <name> user <login>", "control <handle> <command>",
// "position <handle>", "stop file <handle>", "picture <name> user <login>",
// "access camera <channel> user <login>", "close <handle>"),
// a session or download gets `handle`, and the answers a page polls for come
// from the queues in order (an empty queue answers `idleAnswer`). A picture
// is answered with its bytes in `pictures` (cut to the buffer, its whole size
// told) or refused when it has none there. The search objects' calls are
// written down by `search` (CRecordingSearchCalls). The rest answers as a
// process without the library's services.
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
    int GetFileByName(int user, const char* fileName, const char*) override {
        calls.push_back("file " + std::string(fileName) + " user " + std::to_string(user));
        return fileRefused ? -1 : handle;
    }
    bool PlayBackControl(int transfer, unsigned command) override {
        calls.push_back("control " + std::to_string(transfer) + " " + std::to_string(command));
        return true;
    }
    bool StopGetFile(int transfer) override {
        calls.push_back("stop file " + std::to_string(transfer));
        return true;
    }
    int GetDownloadPos(int transfer) override {
        calls.push_back("position " + std::to_string(transfer));
        if (positions.empty()) {
            return idleAnswer;
        }
        const int position = positions.front();
        positions.erase(positions.begin());
        return position;
    }
    bool GetPicture(int user, const char* fileName, char* buffer, unsigned size, unsigned* returned) override {
        calls.push_back("picture " + std::string(fileName) + " user " + std::to_string(user));
        const auto found = pictures.find(fileName);
        if (found == pictures.end()) {
            return false;
        }
        std::memcpy(buffer, found->second.data(), std::min<size_t>(size, found->second.size()));
        *returned = static_cast<unsigned>(found->second.size());
        return true;
    }
    // The storage pages' calls answer as a device without them.
    YKConfig::IStorageSdkCalls& StorageSdk() override { return storage; }
    YKConfig::ISearchSdkCalls& SearchSdk() override { return search; }

    // A matrix log search is written down and refused.
    long FindMatrixLog(int login, int, unsigned, unsigned, tagVEDIOPLATLOG*, tagNET_DVR_TIME*,
                       tagNET_DVR_TIME*) override {
        calls.push_back("matrix log user " + std::to_string(login));
        return -1;
    }
    bool UploadLogo(int, int, tagNET_DVR_LOGO_UPLOAD_DESC&, QByteArray&) override { return false; }
    // The write of the camera behind a channel gets `handle` unless
    // `sessionRefused`; its status callback is kept for the test to answer
    // through, until the write is closed.
    int SetAccessCameraInfo(int user, int channel, tagNET_DVR_ACCESS_CAMERA_INFO*,
                            void (*callback)(int, unsigned, void*), void* data) override {
        calls.push_back("access camera " + std::to_string(channel) + " user " + std::to_string(user));
        if (sessionRefused) {
            return -1;
        }
        accessStatus = callback;
        accessUser = data;
        return handle;
    }
    bool CloseLongCfgHandle(int session) override {
        calls.push_back("close " + std::to_string(session));
        accessStatus = nullptr;
        accessUser = nullptr;
        return true;
    }

    int handle = 41;
    bool sessionRefused = false;
    int idleAnswer = -1;
    unsigned lastError = 23;
    std::vector<SNext> answers;
    std::vector<char> status;
    std::vector<int> downloadStates;
    bool fileRefused = false;
    std::vector<int> positions;
    std::map<std::string, std::string> pictures;
    std::vector<std::string> calls;
    void (*accessStatus)(int, unsigned, void*) = nullptr;
    void* accessUser = nullptr;
    YKConfig::IStorageSdkCalls storage;
    CRecordingSearchCalls search;
};

}  // namespace kelotest

#endif
