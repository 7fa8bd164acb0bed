#ifndef STOVANE_CSTOVANESTORAGE_H
#define STOVANE_CSTOVANESTORAGE_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Stovane.h"

namespace kelomedia {
class IWorkerActivity;
}

namespace stovane {

// The storage object: calls queue their work, one writer thread does it in
// order and sends the messages.
class CStovaneStorage : public StovaneClass {
public:
    CStovaneStorage();
    ~CStovaneStorage() override;

    int Init(const tagStoreInfo* pInfo) override;
    int StartRecord(const char* szKey, void* pUser, const tagRecFileInfo* pFileInfo) override;
    int StopRecord(const char* szKey, const tagRecFileInfo* pFileInfo) override;
    int InputData(const char* szKey, const unsigned char* pData, unsigned nSize, int nDataType,
                  const tagRecFileInfo* pFileInfo) override;
    int GetLastError() override { return m_lastError; }

    // A recording key as a single folder and file name component.
    static std::string SafeKey(const std::string& key);

private:
    enum ECommand { CommandStart, CommandData, CommandStop };

    struct SCommand {
        ECommand kind = CommandData;
        std::string key;
        void* user = nullptr;
        int type = 0;
        std::vector<uint8_t> data;
    };

    struct SRecording {
        std::string key;
        void* user = nullptr;
        std::string folder;
        std::vector<uint8_t> header;
        std::FILE* file = nullptr;
        std::string path;
        uint64_t size = 0;
        time_t begin = 0;
        time_t last = 0;
        bool short_ = false;  // held back: the disk has no room
    };

    int Fail(int error);
    void Run();
    void Handle(SCommand& command);
    void Write(SRecording& recording, const SCommand& command);
    bool OpenFile(SRecording& recording);
    void CloseFile(SRecording& recording, bool tell);
    // Whether the folder's disk has room, after deleting old files when allowed.
    bool MakeRoom(SRecording& recording);
    void Tell(int type, void* data, int length, void* user);
    void TellFile(int type, const SRecording& recording);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SCommand> m_queue;
    size_t m_queuedBytes = 0;
    bool m_stopping = false;
    bool m_initialised = false;
    std::thread m_thread;
    // Tells the simulated world whether queued work is left.
    std::shared_ptr<kelomedia::IWorkerActivity> m_activity;
    std::set<std::string> m_active;  // keys recording, as the callers see it
    std::atomic<int> m_lastError{0};

    // settings, fixed by Init
    std::vector<std::string> m_folders;
    STOVANE_MSG_CALLBACK m_callback = nullptr;
    uint32_t m_maxRecordings = 64;
    uint64_t m_reserveBytes = 256ull << 20;
    bool m_overwrite = false;
    time_t m_fileSeconds = 3600;
    uint64_t m_fileBytes = 1024ull << 20;

    // the writer thread's own
    std::map<std::string, SRecording> m_recordings;
    std::deque<std::string> m_closedFiles;  // oldest first
    bool m_diskFullTold = false;
    uint64_t m_sinceCheck = 0;
};

}  // namespace stovane

#endif
