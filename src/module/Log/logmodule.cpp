#include "Log/logmodule.h"

#include "ZulWorkers.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <new>
#include <string>

namespace {

const char* const g_logLevelText[4] = {"DISABLE", "ERR", "DBG", "INF"};

// A whole line, CR LF and terminating zero included, never exceeds this.
constexpr unsigned int kLogLineBufferSize = 10240;
// Folder (at most 256 characters and a separator), "ClientLog_", ten digits
// and "_W.log" fit with room to spare, so a long folder never gets its file
// names cut.
constexpr size_t kLogFileNameSize = 320;
// Without a folder the logs go to this folder in the user's home.
const char kLogDefaultFolderName[] = "sdklog/";

class LogQueueLock {
public:
    explicit LogQueueLock(ZUL_MUTEX* mutex) : m_mutex(mutex) { ZUL_MutexLock(m_mutex); }
    ~LogQueueLock() { Unlock(); }
    LogQueueLock(const LogQueueLock&) = delete;
    LogQueueLock& operator=(const LogQueueLock&) = delete;
    void Unlock() {
        if (m_mutex) {
            ZUL_MutexUnlock(m_mutex);
            m_mutex = nullptr;
        }
    }

private:
    ZUL_MUTEX* m_mutex;
};

void LogWorkingFileName(char* out, const char* folder, unsigned int number) {
    snprintf(out, kLogFileNameSize, "%s%s%u%s%s", folder, "ClientLog_", number, "_W", ".log");
}

void LogFinishedFileName(char* out, const char* folder, unsigned int number) {
    snprintf(out, kLogFileNameSize, "%s%s%u%s", folder, "ClientLog_", number, ".log");
}

// The user's home folder, from the environment or else the user database;
// empty when neither knows it.
std::string LogHomeFolder() {
    const char* home = getenv("HOME");
    if (home && *home) {
        return home;
    }
    passwd entry;
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof(buffer), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::string();
}

// A log file may hold whatever the program logs, and its folder may be one
// that others can write to: it is created afresh, readable by its owner only,
// and a link (symbolic or hard) put in its place is removed, never written
// through. -1 when it cannot be created.
int LogCreateFile(const char* path) {
    if (unlink(path) != 0 && errno != ENOENT) {
        return -1;
    }
    int fd;
    do {
        fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void LogWriteAll(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;  // a failed write is not reported; the line is lost
        }
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

// Where a message too long for the line is cut: at most `limit` bytes, and
// never between the two bytes of a double-byte character of the file's code
// page, so a cut line still reads whole in it. The prefix is plain ASCII; the
// pairs are found from the message's start, as a reader of the file finds them.
int LogCutLength(const char* text, int prefix, int limit) {
    int at = prefix;
    while (at < limit) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const unsigned char trail = static_cast<unsigned char>(text[at + 1]);
        // A lead byte in the last place lost its trail to the cut.
        const bool pair =
            lead >= 0x81 && lead <= 0xFE && (at + 1 == limit || (trail >= 0x40 && trail <= 0xFE && trail != 0x7F));
        const int step = pair ? 2 : 1;
        if (at + step > limit) {
            break;
        }
        at += step;
    }
    return at;
}

}  // namespace

LogService::LogService() { ZUL_MutexCreate(&m_queueMutex); }

LogService::~LogService() {
    ServiceStop(false);
    // A writer left running by a stop without waiting still reads the ring;
    // it finishes its queue and ends, and only then does the ring go.
    ServiceStop(true);
    {
        LogQueueLock lock(&m_queueMutex);
        DropQueueLocked();
    }
    NotifyWaiters();
    {
        ZUL_AutoLock lock(m_fileMutex);
        if (m_hFile != -1) {
            close(m_hFile);
            m_hFile = -1;
        }
    }
    ZUL_MutexDestroy(&m_queueMutex);
}

int LogService::ServiceStart() {
    ZUL_AutoLock lock(m_serviceMutex);
    if (m_bRunning) {
        return 0;
    }
    if (m_bStopForGood) {
        return -2;
    }
    // The writer of a stop without waiting must be gone before a new one
    // shares the ring.
    if (m_hThread != ZUL_INVALID_THREAD) {
        ZUL_Thread_Wait(m_hThread);
        m_hThread = ZUL_INVALID_THREAD;
    }
    if (!m_pRing) {
        char* ring = new (std::nothrow) char[kRingSize];
        if (!ring) {
            return -1;
        }
        LogQueueLock queueLock(&m_queueMutex);
        DropQueueLocked();
        m_pRing = ring;
        m_pWritePos = ring;
        m_nFreeBytes = kRingSize;
    }
    m_nStopRequest = 0;
    m_bWriterAlive = true;
    m_hThread =
        ZUL_Thread_CreateCounted("log writer", ZUL_WORKER_PROGRAM, &LogService::WriteLogProc, this, kWriterStackSize);
    if (m_hThread == ZUL_INVALID_THREAD) {
        m_bWriterAlive = false;
        NotifyWaiters();
        return -1;
    }
    m_bRunning = true;
    return 0;
}

int LogService::ServiceStop(bool wait) {
    ZUL_AutoLock lock(m_serviceMutex);
    const bool wasRunning = m_bRunning;
    const bool writerLeft = m_hThread != ZUL_INVALID_THREAD;
    if (!wasRunning && !(wait && writerLeft)) {
        return 0;
    }
    m_bRunning = false;
    m_nStopRequest = 1;
    NotifyWaiters();
    if (wait && writerLeft) {
        ZUL_Thread_Wait(m_hThread);  // the writer drains the queue first
        m_hThread = ZUL_INVALID_THREAD;
    }
    if (wasRunning) {
        ZUL_AutoLock fileLock(m_fileMutex);
        StopWriteFile();
        m_bWrapNumbers = true;
    }
    // Without waiting, the writer may still be reading the ring: it stays
    // until that writer has been waited for.
    if (m_hThread == ZUL_INVALID_THREAD) {
        {
            LogQueueLock queueLock(&m_queueMutex);
            DropQueueLocked();
        }
        NotifyWaiters();
    }
    return 0;
}

void LogService::DropQueueLocked() {
    m_queue.clear();
    m_nDoneLines = m_nQueuedLines.load();
    delete[] m_pRing;
    m_pRing = nullptr;
    m_pWritePos = nullptr;
    m_nFreeBytes = 0;
}

void LogService::NotifyWaiters() {
    // Taking the mutex orders the notification after a waiter's test of its
    // condition, so no wake-up is lost; the idle writer counts busy from
    // here, so that no wait for the workers sees it resting with a line in
    // hand.
    {
        std::lock_guard<std::mutex> lock(m_signalMutex);
        if (m_pWriterWorker != nullptr) {
            m_pWriterWorker->Busy();
        }
    }
    m_signalCond.notify_all();
}

void LogService::WaitForQueuedLines() {
    uint64_t queued = 0;
    {
        LogQueueLock lock(&m_queueMutex);
        queued = m_nQueuedLines;
    }
    std::unique_lock<std::mutex> lock(m_signalMutex);
    m_signalCond.wait(lock, [&] { return m_nDoneLines >= queued || !m_bWriterAlive; });
}

// The queue holds the lines in ring order, and the oldest stays queued until
// the writer has served every target, so the bytes in use run from the oldest
// entry to the write position (possibly around the end of the ring).
bool LogService::RingPlaceIsFree(const char* place, unsigned int length) const {
    if (m_queue.empty()) {
        return true;
    }
    const char* oldest = m_queue.front().data;
    const char* writePos = m_pWritePos;
    if (oldest < writePos) {
        return !(place < writePos && oldest < place + length);
    }
    if (oldest > writePos) {
        return !(place + length > oldest || place < writePos);
    }
    return false;  // lines queued and the write position caught up: full
}

int LogService::PushData(const char* line, unsigned int length) {
    LogQueueLock lock(&m_queueMutex);
    if (!m_bRunning || !m_pRing) {
        return -2;
    }
    if (m_nFreeBytes < length) {
        return -4;
    }
    char* place = m_pWritePos;
    if (static_cast<size_t>(m_pRing + kRingSize - place) < length) {
        place = m_pRing;
    }
    if (!RingPlaceIsFree(place, length)) {
        return -4;
    }
    memcpy(place, line, length);
    try {
        m_queue.push_back(_LOG{place, length});
    } catch (const std::bad_alloc&) {
        lock.Unlock();
        // The report needs the same queue growth that just failed; reporting
        // the report's own failure again would recurse until the stack is gone.
        static thread_local bool reporting = false;
        if (!reporting) {
            reporting = true;
            WriteLog(ERR, __FILE__, __LINE__, "push_back allo exception");
            reporting = false;
        }
        return 0;
    }
    m_pWritePos = place + length;
    m_nFreeBytes -= length;
    ++m_nQueuedLines;
    lock.Unlock();
    NotifyWaiters();
    return 0;
}

void* LogService::WriteLogProc(void* param) {
    LogService* self = static_cast<LogService*>(param);
    {
        std::lock_guard<std::mutex> signal(self->m_signalMutex);
        self->m_pWriterWorker = ZUL_Worker_Current();
    }
    for (;;) {
        // Read before looking at the queue: a line queued before the stop
        // request is still written.
        const bool stopRequested = self->m_nStopRequest != 0;
        _LOG entry{nullptr, 0};
        {
            LogQueueLock lock(&self->m_queueMutex);
            if (self->m_queue.empty()) {
                lock.Unlock();
                if (stopRequested) {
                    {
                        std::lock_guard<std::mutex> signal(self->m_signalMutex);
                        self->m_pWriterWorker = nullptr;
                    }
                    self->m_bWriterAlive = false;
                    self->NotifyWaiters();
                    break;
                }
                // Polls every 5 ms on the program's clock, and wakes at once
                // for a new line or the stop, so that a clock a test holds
                // still does not hold the log back.
                std::unique_lock<std::mutex> signal(self->m_signalMutex);
                ZUL_WaitFor(self->m_signalCond, signal, 5,
                            [self] { return self->m_nQueuedLines != self->m_nDoneLines || self->m_nStopRequest != 0; });
                continue;
            }
            entry = self->m_queue.front();
        }
        if (self->m_bStdoutOn) {
            fputs(entry.data, stdout);
        }
        if (self->m_bDebugOn) {
            ZUL_OutputDebugString(entry.data);
        }
        if (self->m_bFileOn) {
            self->InputDataToFile(entry.data, entry.length - 1);
        }
        {
            LogQueueLock lock(&self->m_queueMutex);
            self->m_queue.pop_front();
            self->m_nFreeBytes += entry.length;
            ++self->m_nDoneLines;
        }
        self->NotifyWaiters();
    }
    return nullptr;
}

int LogService::InputDataToFile(const char* bytes, unsigned int length) {
    ZUL_AutoLock lock(m_fileMutex);
    if (!m_bFileOn) {
        return 0;
    }
    char working[kLogFileNameSize];
    char finished[kLogFileNameSize];
    if (m_hFile != -1) {
        const off_t size = lseek(m_hFile, 0, SEEK_END);
        if (size >= 0 && static_cast<uint64_t>(size) + length > m_nMaxFileSize) {
            close(m_hFile);
            m_hFile = -1;
            LogWorkingFileName(working, m_szFolder, m_nFileIndex + 1);
            LogFinishedFileName(finished, m_szFolder, m_nFileIndex + 1);
            rename(working, finished);
            m_nFileIndex = m_bWrapNumbers ? (m_nFileIndex + 1) % 100 : m_nFileIndex + 1;
        } else {
            LogWriteAll(m_hFile, bytes, length);
            return 0;
        }
    }
    LogFinishedFileName(finished, m_szFolder, m_nFileIndex + 1);
    ZUL_DeleteFile(finished);
    LogWorkingFileName(working, m_szFolder, m_nFileIndex + 1);
    m_hFile = LogCreateFile(working);
    if (m_hFile == -1) {
        ZUL_OutputDebug("LogService OpenFile[%s] failed", working);
        return -8;
    }
    LogWriteAll(m_hFile, bytes, length);
    return 0;
}

int LogService::StartWriteFile(const char* folder, unsigned int maxSize) {
    ZUL_AutoLock lock(m_fileMutex);
    // An empty text names no folder either; it takes the default rather than
    // the root folder. The default lies in the user's own home, not in a
    // folder that every user of the machine shares.
    std::string fallback;
    if (!folder || !*folder) {
        const std::string home = LogHomeFolder();
        if (home.empty()) {
            return -6;
        }
        fallback = home + (home.back() == '/' ? "" : "/") + kLogDefaultFolderName;
        folder = fallback.c_str();
    }
    const size_t length = strlen(folder);
    if (length > kMaxFolderLength) {
        return -6;
    }
    memcpy(m_szFolder, folder, length + 1);
    for (size_t i = 0; i < length; ++i) {
        if (m_szFolder[i] == '\\') {
            m_szFolder[i] = '/';
        }
    }
    if (m_szFolder[length - 1] != '/') {
        m_szFolder[length] = '/';
        m_szFolder[length + 1] = '\0';
    }
    m_nMaxFileSize = maxSize != 0 ? maxSize : kDefaultMaxFileSize;
    ZUL_MakeDir(m_szFolder);
    m_bFileOn = true;
    return 0;
}

int LogService::StopWriteFile() {
    ZUL_AutoLock lock(m_fileMutex);
    if (m_bFileOn) {
        m_bFileOn = false;
        if (m_hFile != -1) {
            close(m_hFile);
            m_hFile = -1;
        }
        m_nMaxFileSize = 0;
        m_szFolder[0] = '\0';
    }
    return 0;
}

int LogService::SwitchFileService(bool on, const char* folder, unsigned int maxSize, bool wrap) {
    ZUL_AutoLock lock(m_fileMutex);
    if (on) {
        const int result = StartWriteFile(folder, maxSize);
        m_bWrapNumbers = wrap;
        return result;
    }
    StopWriteFile();
    m_bWrapNumbers = true;
    return 0;
}

LogService& GetLogService() {
    // Never destroyed: code running during process exit (static destructors,
    // other threads) may still log, and the writer may still be reading the
    // ring; the normal shut-down stops the service with waiting beforehand.
    static LogService* const service = new LogService();
    return *service;
}

int StartLogService() {
    GetLogService().m_bStopForGood = false;
    return 0;
}

int StopLogService(bool forGood) {
    LogService& service = GetLogService();
    service.m_bStopForGood = forGood;
    service.ServiceStop(true);
    return 0;
}

int ShutdownLogService() {
    // Stopping first: the writer drains the queue into the targets that are
    // still on, the file among them.
    StopLogService(true);
    DisableTarget(LOG_TO_FILE);
    return 0;
}

int EnableTarget(log_services target, const void* folder, unsigned int maxSize, unsigned int wrap) {
    LogService& service = GetLogService();
    switch (target) {
        case LOG_TO_STDOUT:
            service.m_bStdoutOn = true;
            return 0;
        case LOG_TO_DEBUG:
            service.m_bDebugOn = true;
            return 0;
        case LOG_TO_FILE:
            // A refused folder leaves the file target as it was; still 0.
            service.SwitchFileService(true, static_cast<const char*>(folder), maxSize, wrap != 0);
            return 0;
    }
    return -6;
}

int DisableTarget(log_services target) {
    LogService& service = GetLogService();
    if (target == LOG_TO_STDOUT || target == LOG_TO_DEBUG || target == LOG_TO_FILE) {
        // The lines queued so far were written while the target was on.
        service.WaitForQueuedLines();
    }
    switch (target) {
        case LOG_TO_STDOUT:
            service.m_bStdoutOn = false;
            break;
        case LOG_TO_DEBUG:
            service.m_bDebugOn = false;
            break;
        case LOG_TO_FILE:
            service.SwitchFileService(false, nullptr, 0, true);
            break;
        default:
            return -6;
    }
    if (!service.m_bStdoutOn && !service.m_bDebugOn && !service.m_bFileOn) {
        service.ServiceStop(true);
    }
    return 0;
}

int AdjustLogLevel(log_level level) {
    GetLogService().m_nLevel = static_cast<int>(level);
    return 0;
}

int FormatTimeAndName(char* buffer, unsigned int size, log_level level, const char* file, int line) {
    // The program's clock, so a line's time agrees with the times it reports.
    const int64_t wallMs = ZUL_GetWallTime();
    const time_t seconds = static_cast<time_t>(wallMs / 1000);
    tm local;
    localtime_r(&seconds, &local);
    const int index = static_cast<int>(level);
    const char* text = index >= 0 && index < 4 ? g_logLevelText[index] : "UNKNOWN";
    return snprintf(buffer, buffer ? size : 0, "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ",
                    static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                    static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                    static_cast<unsigned>(wallMs % 1000), text);
}

int WriteLog(log_level level, const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = VWriteLog(level, file, line, format, args);
    va_end(args);
    return result;
}

int VWriteLog(log_level level, const char* file, int line, const char* format, va_list args) {
    if (!file || !format) {
        return -6;
    }
    LogService& service = GetLogService();
    if (static_cast<int>(level) > service.m_nLevel) {
        return -3;
    }
    if (!service.m_bStdoutOn && !service.m_bDebugOn && !service.m_bFileOn) {
        return -5;
    }
    if (!service.m_bRunning) {
        const int started = service.ServiceStart();
        if (started != 0) {
            return started;
        }
    }
    // At most kLogLineBufferSize - 3 characters stand before CR LF and the zero.
    constexpr int kMaxText = static_cast<int>(kLogLineBufferSize) - 3;
    char text[kLogLineBufferSize];
    const int prefix = FormatTimeAndName(text, kLogLineBufferSize - 1, level, file, line);
    if (prefix < 0 || prefix > kMaxText) {
        return -7;
    }
    const int message = vsnprintf(text + prefix, static_cast<size_t>(kMaxText - prefix + 1), format, args);
    if (message < 0) {
        return -7;
    }
    const int length = prefix + message < kMaxText ? prefix + message : LogCutLength(text, prefix, kMaxText);
    text[length] = '\r';
    text[length + 1] = '\n';
    text[length + 2] = '\0';
    return service.PushData(text, static_cast<unsigned int>(length) + 3);
}
