/*
 * Writes recorded streams to disk in files limited by size and age, using one background thread.
 * StartRecord, StopRecord and InputData check their arguments under m_mutex, queue a command and
 * return; Run takes the commands in order and Handle carries them out without the lock. m_active
 * changes at the call, m_recordings only when the writer reaches the command, so the two may
 * differ for a while. Init must succeed before the other calls, as it fixes the settings and
 * starts the thread. A result of 0 means accepted, not written: a later disk error shows in
 * GetLastError.
 */
#include "CStovaneStorage.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "CSimActivity.h"
#include "CSimLocalDisk.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "StreamFormat.h"
#include "Zul.h"
#include "WorkerThread.h"

namespace stovane {

namespace {

constexpr size_t kStovaneMaxKey = 1073;
// In bytes: the most block data InputData lets wait for the writer, 64 MiB over all recordings.
constexpr size_t kStovaneMaxQueued = 64u << 20;
constexpr uint64_t kStovaneCheckEvery = 1u << 20;

// Makes the path level by level: for "/a/b" the empty part before the first slash is skipped, then
// "/a" and "/a/b" are made.
bool StovaneMakeFolders(const std::string& path) {
    std::string partial;
    size_t at = 0;
    while (at <= path.size()) {
        const size_t slash = path.find('/', at);
        partial = path.substr(0, slash == std::string::npos ? path.size() : slash);
        if (!partial.empty() && mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        at = slash + 1;
    }
    // EEXIST also comes back when a plain file has the name, so the full path is checked to be a
    // directory.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The simulated disk is asked first, the real file system only when that gives no figure. f_bavail
// counts units of f_frsize, hence the product.
bool StovaneFree(const std::string& folder, uint64_t* bytes) {
    if (kelosim::CSimLocalDisk::Instance().FreeSpaceOf(folder, bytes)) {
        return true;
    }
    struct statvfs fs;
    if (statvfs(folder.c_str(), &fs) != 0) {
        return false;
    }
    *bytes = static_cast<uint64_t>(fs.f_bavail) * static_cast<uint64_t>(fs.f_frsize);
    return true;
}

// The record files already in a record folder (one folder per key, files
// ending in .mp4), oldest first: they are ours to delete when room runs out.
void StovaneFindFiles(const std::string& folder, std::vector<std::pair<time_t, std::string>>* files) {
    DIR* top = opendir(folder.c_str());
    if (!top) {
        return;
    }
    while (dirent* keyEntry = readdir(top)) {
        const std::string keyName = keyEntry->d_name;
        if (keyName == "." || keyName == "..") {
            continue;
        }
        const std::string keyFolder = folder + "/" + keyName;
        DIR* inner = opendir(keyFolder.c_str());
        if (!inner) {
            continue;
        }
        while (dirent* fileEntry = readdir(inner)) {
            const std::string name = fileEntry->d_name;
            struct stat info;
            const std::string path = keyFolder + "/" + name;
            // The size test comes first because the compare offset, size - 4, would wrap round for
            // a shorter name.
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp4") == 0 && stat(path.c_str(), &info) == 0 &&
                S_ISREG(info.st_mode)) {
                // The time is the first half of the pair, so the plain sort in Init orders by age
                // and the path breaks ties.
                files->emplace_back(info.st_mtime, path);
            }
        }
        closedir(inner);
    }
    closedir(top);
}

// A block whose header does not parse counts as no key frame, so Write does not split a file at
// it.
bool StovaneIsKeyFrame(const std::vector<uint8_t>& block) {
    kelomedia::SPacketInfo info;
    return kelomedia::ParsePacketHeader(block.data(), block.size(), &info) && info.type == kelomedia::FrameKey;
}

// Cuts the text to width - 1 bytes and zeroes the rest, so the field is terminated even for a long
// text: char[260] takes 259 bytes. The width must be at least 1.
void StovaneCopy(char* out, size_t width, const std::string& text) {
    std::memset(out, 0, width);
    std::memcpy(out, text.data(), text.size() < width - 1 ? text.size() : width - 1);
}

}  // namespace

CStovaneStorage::CStovaneStorage() = default;

// Drops what is still queued, then joins the writer before touching m_recordings, which belongs to
// that thread until it ends. A message callback must not delete the object, since it runs on the
// very thread being joined.
CStovaneStorage::~CStovaneStorage() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so the writer cannot miss it between testing its wait condition and
        // going to sleep.
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Nobody may be told any more: the owners are going away.
    for (auto& entry : m_recordings) {
        CloseFile(entry.second, false);
    }
}

// Keeps the code for GetLastError and hands it back for the return statement. A later success does
// not reset it.
int CStovaneStorage::Fail(int error) {
    m_lastError = error;
    return error;
}

// Turns "a/b" into "a_b" and "..x" into "_.x". Different keys can thus share a folder and a base
// name; the numbering in OpenFile keeps their files apart.
std::string CStovaneStorage::SafeKey(const std::string& key) {
    // The key names a folder and files: nothing in it may lead elsewhere.
    std::string safe = key;
    for (char& c : safe) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-' || c == '#';
        if (!plain) {
            c = '_';
        }
    }
    if (!safe.empty() && safe[0] == '.') {
        safe[0] = '_';
    }
    return safe;
}

int CStovaneStorage::Init(const tagStoreInfo* pInfo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second Init is refused, so the settings cannot change under the running writer.
    if (!pInfo || m_initialised) {
        return Fail(STOVANE_ERR_PARAMETER);
    }
    m_folders.clear();
    const tagStoreDirNode* head = pInfo->pDirList;
    if (head) {
        // The list is circular, with a head node whose own path is not read. The walk ends back at
        // the head, at a null link or after dwDirCount nodes.
        const tagStoreDirNode* node = head->pNext;
        for (uint32_t n = 0; node && node != head && n < pInfo->dwDirCount; ++n, node = node->pNext) {
            // A path that fills the whole array may have no terminator, hence strnlen.
            const std::string path(node->szPath, strnlen(node->szPath, sizeof(node->szPath)));
            if (!path.empty()) {
                m_folders.push_back(path);
            }
        }
    }
    m_callback = pInfo->pfnMessage;
    // Zero in any of these numeric settings picks the default. A dwReserveMB of 0 gives 256 << 20
    // = 268435456 bytes, and a dwFileHours of 2 gives 7200 seconds.
    m_maxRecordings = pInfo->dwMaxRecordings != 0 ? pInfo->dwMaxRecordings : 64;
    m_reserveBytes = static_cast<uint64_t>(pInfo->dwReserveMB != 0 ? pInfo->dwReserveMB : 256) << 20;
    m_overwrite = pInfo->byOverwrite != 0;
    m_fileSeconds = static_cast<time_t>(pInfo->dwFileHours != 0 ? pInfo->dwFileHours : 1) * 3600;
    m_fileBytes = static_cast<uint64_t>(pInfo->dwFileSizeMB != 0 ? pInfo->dwFileSizeMB : 1024) << 20;
    std::vector<std::pair<time_t, std::string>> existing;
    for (const std::string& folder : m_folders) {
        StovaneFindFiles(folder, &existing);
    }
    std::sort(existing.begin(), existing.end());
    // Files found on disk go in ahead of those closed from now on, which keeps the list oldest
    // first.
    for (const auto& file : existing) {
        m_closedFiles.push_back(file.second);
    }
    m_initialised = true;
    m_activity = kelosim::CSimActivity::Instance().NewWorker(true, "storage stand-in worker");
    // Started last, because the writer reads the settings without locking and they must be
    // complete before it runs.
    m_thread = kelomedia::StartWorkerThread(m_activity, [this]() {
        Run();
        m_activity->Park(kelomedia::IWorkerActivity::kNoDeadline);
    });
    return 0;
}

int CStovaneStorage::StartRecord(const char* szKey, void* pUser, const tagRecFileInfo*) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_initialised) {
        return Fail(STOVANE_ERR_NOT_INITIALISED);
    }
    const uint32_t injected = kelosim::CSimWorld::Instance().Faults().TakeFailure("StovaneClass::StartRecord");
    if (injected != 0) {
        return Fail(static_cast<int>(injected));
    }
    const std::string key = szKey ? szKey : "";
    if (key.empty() || key.size() > kStovaneMaxKey || m_active.size() >= m_maxRecordings) {
        return Fail(STOVANE_ERR_PARAMETER);
    }
    if (m_active.count(key) != 0) {
        return Fail(STOVANE_ERR_RECORDING);
    }
    // Made here and not on the writer, so the caller gets a failure as the return value. Recording
    // goes to the first configured folder; the others are only searched for old files.
    if (m_folders.empty() || !StovaneMakeFolders(m_folders.front() + "/" + SafeKey(key))) {
        return Fail(STOVANE_ERR_FILE);
    }
    m_active.insert(key);
    SCommand command;
    command.kind = CommandStart;
    command.key = key;
    command.user = pUser;
    m_queue.push_back(std::move(command));
    // Marked busy before unlocking, so the writer cannot finish the command and go idle before the
    // mark is made.
    m_activity->Busy();
    lock.unlock();
    m_wake.notify_all();
    return 0;
}

int CStovaneStorage::StopRecord(const char* szKey, const tagRecFileInfo*) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_initialised) {
        return Fail(STOVANE_ERR_NOT_INITIALISED);
    }
    const std::string key = szKey ? szKey : "";
    // The key is free at once and may be started again right away: the stop is ahead in the queue,
    // so the writer closes the old file first. Blocks queued before the stop are still written.
    if (m_active.erase(key) == 0) {
        return Fail(STOVANE_ERR_PARAMETER);
    }
    SCommand command;
    command.kind = CommandStop;
    command.key = key;
    m_queue.push_back(std::move(command));
    m_activity->Busy();
    lock.unlock();
    m_wake.notify_all();
    return 0;
}

int CStovaneStorage::InputData(const char* szKey, const unsigned char* pData, unsigned nSize, int nDataType,
                               const tagRecFileInfo*) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_initialised) {
        return Fail(STOVANE_ERR_NOT_INITIALISED);
    }
    const std::string key = szKey ? szKey : "";
    if (!pData || nSize == 0 || (nDataType != STOVANE_DATA_HEADER && nDataType != STOVANE_DATA_STREAM) ||
        m_active.count(key) == 0) {
        return Fail(STOVANE_ERR_PARAMETER);
    }
    // With 60 MiB waiting, a block of 4 MiB still fits and one of 5 MiB is refused.
    if (m_queuedBytes + nSize > kStovaneMaxQueued) {
        return Fail(STOVANE_ERR_FILE);  // the disk does not keep up: this block is lost
    }
    SCommand command;
    command.kind = CommandData;
    command.key = key;
    command.type = nDataType;
    // Copied, so the caller may reuse its buffer as soon as the call returns.
    command.data.assign(pData, pData + nSize);
    m_queuedBytes += nSize;
    m_queue.push_back(std::move(command));
    m_activity->Busy();
    lock.unlock();
    m_wake.notify_all();
    return 0;
}

void CStovaneStorage::Run() {
    for (;;) {
        SCommand command;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            kelomedia::ParkedWaitUntil(m_activity.get(), m_wake, lock, kelomedia::IWorkerActivity::kNoDeadline,
                                       [this]() { return m_stopping || !m_queue.empty(); });
            // Tested before the queue is used, so a shutdown does not work through pending
            // commands.
            if (m_stopping) {
                return;
            }
            command = std::move(m_queue.front());
            m_queue.pop_front();
            // Start and stop commands carry no data and take off 0.
            m_queuedBytes -= command.data.size();
        }
        // Runs without the lock: slow disk writes do not hold up the callers, and a message
        // callback may itself queue a start, stop or block without deadlock.
        Handle(command);
    }
}

void CStovaneStorage::Handle(SCommand& command) {
    switch (command.kind) {
        case CommandStart: {
            SRecording recording;
            recording.key = command.key;
            recording.user = command.user;
            recording.folder = m_folders.front() + "/" + SafeKey(command.key);
            // No file is opened yet. The first stream block does that, so a recording without data
            // sends no file messages.
            m_recordings[command.key] = recording;
            break;
        }
        case CommandStop: {
            auto it = m_recordings.find(command.key);
            if (it != m_recordings.end()) {
                CloseFile(it->second, true);
                m_recordings.erase(it);
            }
            break;
        }
        case CommandData: {
            auto it = m_recordings.find(command.key);
            if (it != m_recordings.end()) {
                Write(it->second, command);
            }
            break;
        }
    }
}

void CStovaneStorage::Write(SRecording& recording, const SCommand& command) {
    if (command.type == STOVANE_DATA_HEADER) {
        if (recording.file && recording.header != command.data) {
            CloseFile(recording, true);  // another stream: another file
        }
        // Kept for the files to come, as OpenFile puts it at the start of each. Sending the same
        // header again leaves the current file open.
        recording.header = command.data;
        return;
    }
    const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
    const uint64_t testLimit = kelosim::CSimLocalDisk::Instance().RecordFileBytes();
    const uint64_t fileBytes = testLimit != 0 ? testLimit : m_fileBytes;
    // Splits only at a key frame, because the frames before the next one may depend on data in the
    // old file. A file therefore grows past its limit until a key frame comes.
    if (recording.file && StovaneIsKeyFrame(command.data) &&
        (recording.size >= fileBytes || now - recording.begin >= m_fileSeconds)) {
        CloseFile(recording, true);
    }
    if (!recording.file) {
        if (!MakeRoom(recording) || !OpenFile(recording)) {
            return;
        }
    } else if (m_sinceCheck >= kStovaneCheckEvery) {
        // With a file open, the free space is looked at once per 1 MiB written, counted over all
        // recordings, to spare a query for each block.
        m_sinceCheck = 0;
        if (!MakeRoom(recording)) {
            // This block is dropped. The next stream block finds no open file and tries MakeRoom
            // again, so recording resumes once there is room.
            CloseFile(recording, true);
            return;
        }
    }
    if (std::fwrite(command.data.data(), 1, command.data.size(), recording.file) != command.data.size()) {
        m_lastError = STOVANE_ERR_FILE;
        CloseFile(recording, true);
        return;
    }
    recording.size += command.data.size();
    recording.last = now;
    m_sinceCheck += command.data.size();
}

bool CStovaneStorage::OpenFile(SRecording& recording) {
    const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
    struct tm local;
    localtime_r(&now, &local);
    char stamp[32];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string base = recording.folder + "/" + SafeKey(recording.key) + "_" + stamp;
    std::string path = base + ".mp4";
    // A second file within the same second gets "_2", the next "_3"; without this, opening with
    // "wb" would empty the existing file.
    for (int n = 2; access(path.c_str(), F_OK) == 0; ++n) {
        path = base + "_" + std::to_string(n) + ".mp4";
    }
    recording.file = std::fopen(path.c_str(), "wb");
    if (!recording.file) {
        m_lastError = STOVANE_ERR_FILE;
        return false;
    }
    recording.path = path;
    recording.size = 0;
    recording.begin = now;
    recording.last = now;
    if (!recording.header.empty()) {
        std::fwrite(recording.header.data(), 1, recording.header.size(), recording.file);
        // The header counts towards the size limit: after a 40-byte header the size starts at 40.
        recording.size = recording.header.size();
    }
    TellFile(STOVANE_MSG_FILE_OPENED, recording);
    return true;
}

// Does nothing without an open file. The path joins the deletion list only here, so MakeRoom
// cannot pick a file that is still being written.
void CStovaneStorage::CloseFile(SRecording& recording, bool tell) {
    if (!recording.file) {
        return;
    }
    std::fclose(recording.file);
    recording.file = nullptr;
    m_closedFiles.push_back(recording.path);
    if (tell) {
        TellFile(STOVANE_MSG_FILE_CLOSED, recording);
    }
}

// Deletes closed files, oldest first, until the reserve is free again. With a reserve of 256 MiB,
// 100 MiB free and old files of 100 MiB, two go: 200 is still short, 300 is enough.
bool CStovaneStorage::MakeRoom(SRecording& recording) {
    uint64_t free = 0;
    if (!StovaneFree(recording.folder, &free)) {
        return true;  // cannot tell: go on writing
    }
    while (free < m_reserveBytes && m_overwrite && !m_closedFiles.empty()) {
        const std::string oldest = m_closedFiles.front();
        // Taken off the list even if unlink fails, so the loop ends and does not retry that file.
        m_closedFiles.pop_front();
        if (unlink(oldest.c_str()) == 0) {
            char path[260];
            StovaneCopy(path, sizeof(path), oldest);
            // Goes to the user of the recording that needs the room, which need not be the one
            // that made the file.
            Tell(STOVANE_MSG_FILE_DELETED, path, sizeof(path), recording.user);
        }
        if (!StovaneFree(recording.folder, &free)) {
            return true;
        }
    }
    if (free >= m_reserveBytes) {
        recording.short_ = false;
        m_diskFullTold = false;
        return true;
    }
    // Told once per shortage, not per block; the flag is cleared above when room is found.
    if (!m_diskFullTold) {
        m_diskFullTold = true;
        char folder[260];
        StovaneCopy(folder, sizeof(folder), recording.folder);
        Tell(STOVANE_MSG_DISK_FULL, folder, sizeof(folder), recording.user);
    }
    recording.short_ = true;
    m_lastError = STOVANE_ERR_DISK_FULL;
    return false;
}

// Runs the callback on the writer thread. The data points to a local variable of the calling
// method, so it is valid only during the callback.
void CStovaneStorage::Tell(int type, void* data, int length, void* user) {
    if (m_callback) {
        m_callback(type, data, length, user);
    }
}

void CStovaneStorage::TellFile(int type, const SRecording& recording) {
    tagStoreFileMsg message;
    std::memset(&message, 0, sizeof(message));
    StovaneCopy(message.szKey, sizeof(message.szKey), recording.key);
    StovaneCopy(message.szPath, sizeof(message.szPath), recording.path);
    message.ullSize = recording.size;
    message.llBeginTime = recording.begin;
    message.llEndTime = recording.last;
    Tell(type, &message, static_cast<int>(sizeof(message)), recording.user);
}

}  // namespace stovane
