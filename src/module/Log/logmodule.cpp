#include "Log/logmodule.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <new>

namespace {

const char* const g_logLevelText[4] = {"DISABLE", "ERR", "DBG", "INF"};

// A whole line, CR LF and terminating zero included, never exceeds this.
constexpr unsigned int kLogLineBufferSize = 10240;
// Folder (at most 256 characters and a separator), "ClientLog_", ten digits
// and "_W.log" fit with room to spare, so a long folder never gets its file
// names cut.
constexpr size_t kLogFileNameSize = 320;
const char kLogDefaultFolder[] = "/home/sdklog/";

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

}  // namespace

LogService::LogService() { ZUL_MutexCreate(&m_queueMutex); }

LogService::~LogService() {
    ServiceStop(false);
    // A writer left running by a stop without waiting still reads the ring;
    // it finishes its queue and ends, and only then does the ring go.
    ServiceStop(true);
    {
        LogQueueLock lock(&m_queueMutex);
        m_queue.clear();
        delete[] m_pRing;
        m_pRing = nullptr;
        m_pWritePos = nullptr;
    }
    {
        ZUL_AutoLock lock(m_fileMutex);
        if (m_hFile != -1) {
            ZUL_CloseFile(m_hFile);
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
        m_pRing = ring;
        m_pWritePos = ring;
        m_nFreeBytes = kRingSize;
        m_queue.clear();
    }
    m_nStopRequest = 0;
    m_hThread = ZUL_Thread_Create(&LogService::WriteLogProc, this, kWriterStackSize, 0, 0);
    if (m_hThread == ZUL_INVALID_THREAD) {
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
        LogQueueLock queueLock(&m_queueMutex);
        m_queue.clear();
        delete[] m_pRing;
        m_pRing = nullptr;
        m_pWritePos = nullptr;
        m_nFreeBytes = 0;
    }
    return 0;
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
    return 0;
}

void* LogService::WriteLogProc(void* param) {
    LogService* self = static_cast<LogService*>(param);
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
                    break;
                }
                ZUL_Sleep(5);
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
        LogQueueLock lock(&self->m_queueMutex);
        self->m_queue.pop_front();
        self->m_nFreeBytes += entry.length;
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
        const int64_t size = ZUL_FileSeek(m_hFile, 0, ZUL_SEEK_END);
        if (size >= 0 && static_cast<uint64_t>(size) + length > m_nMaxFileSize) {
            ZUL_CloseFile(m_hFile);
            m_hFile = -1;
            LogWorkingFileName(working, m_szFolder, m_nFileIndex + 1);
            LogFinishedFileName(finished, m_szFolder, m_nFileIndex + 1);
            rename(working, finished);
            m_nFileIndex = m_bWrapNumbers ? (m_nFileIndex + 1) % 100 : m_nFileIndex + 1;
        } else {
            ZUL_WriteFile(m_hFile, bytes, length, nullptr);
            return 0;
        }
    }
    LogFinishedFileName(finished, m_szFolder, m_nFileIndex + 1);
    ZUL_DeleteFile(finished);
    LogWorkingFileName(working, m_szFolder, m_nFileIndex + 1);
    m_hFile = ZUL_OpenFile(working, 22, ZUL_FILE_ATTR_NORMAL);
    if (m_hFile == -1) {
        ZUL_OutputDebug("LogService OpenFile[%s] failed", working);
        return -8;
    }
    ZUL_WriteFile(m_hFile, bytes, length, nullptr);
    return 0;
}

int LogService::StartWriteFile(const char* folder, unsigned int maxSize) {
    ZUL_AutoLock lock(m_fileMutex);
    // An empty text names no folder either; it takes the default rather than
    // the root folder.
    if (!folder || !*folder) {
        snprintf(m_szFolder, sizeof(m_szFolder), "%s", kLogDefaultFolder);
    } else {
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
            ZUL_CloseFile(m_hFile);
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
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    const int index = static_cast<int>(level);
    const char* text = index >= 0 && index < 4 ? g_logLevelText[index] : "UNKNOWN";
    return snprintf(buffer, buffer ? size : 0, "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ",
                    static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                    static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                    static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                    static_cast<unsigned>(now.tv_nsec / 1000000L), text);
}

int WriteLog(log_level level, const char* file, int line, const char* format, ...) {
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
    va_list args;
    va_start(args, format);
    const int message = vsnprintf(text + prefix, static_cast<size_t>(kMaxText - prefix + 1), format, args);
    va_end(args);
    if (message < 0) {
        return -7;
    }
    const int length = prefix + message < kMaxText ? prefix + message : kMaxText;
    text[length] = '\r';
    text[length + 1] = '\n';
    text[length + 2] = '\0';
    return service.PushData(text, static_cast<unsigned int>(length) + 3);
}
