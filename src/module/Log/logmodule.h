#ifndef KELO_MODULE_LOG_LOGMODULE_H
#define KELO_MODULE_LOG_LOGMODULE_H

// The program's one text log. Callers format on their own thread and queue the
// line into a ring; a single writer thread hands the lines, oldest first, to
// the targets that are switched on. Nobody waits for console or file output.

#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <deque>
#include <mutex>

#include "Zul.h"

class ZUL_Worker;

// The level of a line; a line whose level is above the threshold is dropped.
enum log_level {
    DISABLE = 0,
    ERR = 1,
    DBG = 2,
    INF = 3,
};

// The output targets.
enum log_services {
    LOG_TO_STDOUT = 0,
    LOG_TO_DEBUG = 1,  // the runtime's developer channel
    LOG_TO_FILE = 2,
};

// One queued line: where it sits in the ring and its length, counting the
// carriage return, the line feed and the terminating zero.
struct _LOG {
    char* data;
    unsigned int length;
};

class LogService {
public:
    static constexpr unsigned int kRingSize = 2097152;
    static constexpr unsigned int kDefaultMaxFileSize = 2097152;
    static constexpr unsigned int kWriterStackSize = 131072;
    static constexpr unsigned int kMaxFolderLength = 256;
    static constexpr unsigned int kFolderSize = 260;

    LogService();
    // Waits for a writer that is still running before the ring goes, so a
    // service object can be torn down while lines are in flight.
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    int ServiceStart();
    int ServiceStop(bool wait);
    int PushData(const char* line, unsigned int length);
    static void* WriteLogProc(void* param);
    int InputDataToFile(const char* bytes, unsigned int length);
    int StartWriteFile(const char* folder, unsigned int maxSize);
    int StopWriteFile();
    int SwitchFileService(bool on, const char* folder, unsigned int maxSize, bool wrap);
    // Returns once every line queued before the call has been handed to the
    // targets (or dropped by a stop), so that switching a target off does
    // not lose the lines still queued for it.
    void WaitForQueuedLines();

    // Fields are open: the free functions below work on them directly.
    std::atomic<bool> m_bRunning{false};
    std::atomic<int> m_nLevel{INF};
    ZUL_Mutex m_serviceMutex;
    std::atomic<bool> m_bStopForGood{false};
    std::atomic<bool> m_bStdoutOn{false};
    std::atomic<bool> m_bDebugOn{false};
    std::atomic<bool> m_bFileOn{false};
    ZUL_THREAD m_hThread = ZUL_INVALID_THREAD;
    std::atomic<int> m_nStopRequest{0};
    ZUL_MUTEX m_queueMutex = nullptr;
    char* m_pRing = nullptr;
    char* m_pWritePos = nullptr;
    unsigned int m_nFreeBytes = 0;
    std::deque<_LOG> m_queue;
    // Lines queued since the service object was made (changed under the
    // queue mutex), and lines the writer has finished or a stop has dropped.
    std::atomic<uint64_t> m_nQueuedLines{0};
    std::atomic<uint64_t> m_nDoneLines{0};
    std::atomic<bool> m_bWriterAlive{false};
    // Where the idle writer waits for a line or the stop, and a caller of
    // WaitForQueuedLines for the writer.
    std::mutex m_signalMutex;
    std::condition_variable m_signalCond;
    // The writer's worker of the clock's accounting while it runs, under
    // m_signalMutex; null when it does not count.
    ZUL_Worker* m_pWriterWorker = nullptr;
    ZUL_Mutex m_fileMutex;
    int m_hFile = -1;
    unsigned int m_nFileIndex = 0;
    bool m_bWrapNumbers = true;
    unsigned int m_nMaxFileSize = 0;
    char m_szFolder[kFolderSize] = {0};

private:
    bool RingPlaceIsFree(const char* place, unsigned int length) const;
    // Empties the queue and releases the ring; under the queue mutex.
    void DropQueueLocked();
    void NotifyWaiters();
};

int StartLogService();
int StopLogService(bool forGood);
// The program's end: every line queued so far reaches the targets that are
// on, then the file target goes off and the service stops for good.
int ShutdownLogService();
int EnableTarget(log_services target, const void* folder, unsigned int maxSize, unsigned int wrap);
int DisableTarget(log_services target);
int AdjustLogLevel(log_level level);
int WriteLog(log_level level, const char* file, int line, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;
// WriteLog with the message's arguments as a list.
int VWriteLog(log_level level, const char* file, int line, const char* format, va_list args)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 0)))
#endif
    ;
int FormatTimeAndName(char* buffer, unsigned int size, log_level level, const char* file, int line);
LogService& GetLogService();

// Fills in the caller's file and line.
#define KELO_LOG(level, ...) WriteLog((level), __FILE__, __LINE__, __VA_ARGS__)

#endif
