/*
 * Zul: the portable runtime library. Mutexes, semaphores, threads, time,
 * debug output, files, folders, name resolution and system figures.
 *
 * This is a POSIX implementation; callers see only this header.
 */
#ifndef ZUL_H
#define ZUL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZUL_API __attribute__((visibility("default")))
#else
#define ZUL_API
#endif

/* ---- fixed-width types of the runtime's interfaces ---- */
typedef int32_t ZUL_INT32;
typedef int32_t ZUL_BOOL;

/* ---- plain mutex (not recursive) ---- */
typedef struct ZUL_MutexObj* ZUL_MUTEX;
ZUL_API int ZUL_MutexCreate(ZUL_MUTEX* mutex); /* 0 or -1 */
ZUL_API int ZUL_MutexLock(ZUL_MUTEX* mutex);
ZUL_API int ZUL_MutexUnlock(ZUL_MUTEX* mutex);
ZUL_API int ZUL_MutexDestroy(ZUL_MUTEX* mutex);

/* ---- counting semaphore ---- */
typedef struct ZUL_SemObj* ZUL_SEM;
ZUL_API int ZUL_SemCreate(ZUL_SEM* sem, unsigned int initialCount); /* 0 or -1 */
ZUL_API int ZUL_SemPost(ZUL_SEM* sem);
ZUL_API int ZUL_SemWait(ZUL_SEM* sem);
/* 0 when taken, -1 when the time ran out or on error. */
ZUL_API int ZUL_SemTimedWait(ZUL_SEM* sem, unsigned int milliseconds);
ZUL_API int ZUL_SemDestroy(ZUL_SEM* sem);

/* ---- threads ---- */
typedef struct ZUL_ThreadObj* ZUL_THREAD;
#define ZUL_INVALID_THREAD ((ZUL_THREAD)0)
typedef void* (*ZUL_THREAD_PROC)(void* param);
/* stackSize 0 takes the default. Returns ZUL_INVALID_THREAD on failure. */
ZUL_API ZUL_THREAD ZUL_Thread_Create(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize, int priority,
                                     int flags);
/* Joins the thread and releases its handle; 0 on success. */
ZUL_API int ZUL_Thread_Wait(ZUL_THREAD thread);
ZUL_API void ZUL_Thread_Exit(void* result);
ZUL_API uint64_t ZUL_Thread_GetSelfId(void);

/* Test switch: the next `threads` calls of ZUL_Thread_Create and the next
 * `pools` calls of ZUL_ThreadPool_CreateEx fail as if the system had run out
 * of threads. A pool's own threads do not count. 0, 0 clears it. */
ZUL_API void ZUL_SetCreateFailures(unsigned int threads, unsigned int pools);

/* ---- thread pools ----
 * A pool runs each task handed to it once, on one of at most maxThreads
 * threads, in the order of hand-over. */
typedef struct ZUL_ThreadPoolObj* ZUL_THREADPOOL;
/* minThreads threads start at once (one at least), more as tasks wait, up to
 * maxThreads; stackSize 0 takes the default. NULL on failure. */
ZUL_API ZUL_THREADPOOL ZUL_ThreadPool_CreateEx(unsigned int minThreads, unsigned int maxThreads,
                                               unsigned int stackSize);
/* Queues one call of proc(param); 0, or -1 for bad arguments or a pool being
 * destroyed. flags is kept for the callers' sake; every value queues alike. */
ZUL_API int ZUL_ThreadPool_WorkEx(ZUL_THREADPOOL pool, ZUL_THREAD_PROC proc, void* param, int flags);
/* Lets the tasks that run end, drops the ones not started (their params stay
 * the caller's), joins the threads and frees the pool; 0, or -1 for NULL.
 * Never from one of the pool's own tasks. */
ZUL_API int ZUL_ThreadPool_Destroy(ZUL_THREADPOOL pool);

typedef struct ZUL_TlsObj* ZUL_TLS;
ZUL_API int ZUL_ThreadTls_Create(ZUL_TLS* tls);
ZUL_API int ZUL_ThreadTls_Destroy(ZUL_TLS* tls);
ZUL_API int ZUL_ThreadTls_Set(ZUL_TLS* tls, void* value);
ZUL_API void* ZUL_ThreadTls_Get(ZUL_TLS* tls);
/* The same two operations under the names some callers know them by. */
ZUL_API int ZUL_ThreadTls_SetValue(ZUL_TLS* tls, void* value);
ZUL_API void* ZUL_ThreadTls_GetValue(ZUL_TLS* tls);

/* ---- time ----
 * The one clock of the program and of every stand-in: all time readings and
 * timed waits go through here. It follows the system until a test takes it
 * over (ZUL_Clock_SetManual); from then on it moves only when told to, and a
 * step wakes every wait whose deadline it passes. */
ZUL_API void ZUL_Sleep(unsigned int milliseconds);
/* Milliseconds on a monotonic count; wraps after 2^32 ms like the system's. */
ZUL_API uint32_t ZUL_GetTimeTick(void);
/* The same count without the wrap. */
ZUL_API uint64_t ZUL_GetTimeTick64(void);
/* Wall time: milliseconds since 1970-01-01 UTC. */
ZUL_API int64_t ZUL_GetWallTime(void);

/* Test control. SetManual freezes the clock at the given wall time; the tick
 * keeps its value. Advance moves wall time and tick together. SetTick and
 * SetWallTime set one of them alone (SetTick may go just below the 32-bit
 * wrap). Each of them makes the clock manual when it was not. UseReal hands
 * the clock back to the system; the tick then goes on from where it stood. */
ZUL_API void ZUL_Clock_SetManual(int64_t wallTimeMs);
ZUL_API void ZUL_Clock_Advance(uint64_t milliseconds);
ZUL_API void ZUL_Clock_SetTick(uint64_t tick);
ZUL_API void ZUL_Clock_SetWallTime(int64_t wallTimeMs);
ZUL_API void ZUL_Clock_UseReal(void);
ZUL_API int ZUL_Clock_IsManual(void);

/* ---- developer channel, apart from the log files ---- */
ZUL_API void ZUL_OutputDebug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
ZUL_API void ZUL_OutputDebugString(const char* text);
/* Same channel as ZUL_OutputDebug. Both write to stderr only while the
 * environment variable ZUL_DEBUG_OUTPUT is 1; otherwise they discard. */
ZUL_API void ZUL_Debug(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* ---- files ---- */
#define ZUL_FILE_READ 0x01u
#define ZUL_FILE_WRITE 0x02u
#define ZUL_FILE_CREATE 0x04u
#define ZUL_FILE_APPEND 0x08u
#define ZUL_FILE_TRUNCATE 0x10u
/* 22 = write | create | truncate */
#define ZUL_FILE_ATTR_NORMAL 8192u

#define ZUL_SEEK_SET 0
#define ZUL_SEEK_CUR 1
#define ZUL_SEEK_END 2

/* Returns a handle, or -1. */
ZUL_API int ZUL_OpenFile(const char* path, unsigned int flags, unsigned int attributes);
/* 0 on success; the byte count goes to *done when given. */
ZUL_API int ZUL_WriteFile(int file, const void* data, unsigned int size, unsigned int* done);
ZUL_API int ZUL_ReadFile(int file, void* data, unsigned int size, unsigned int* done);
/* The new position, or -1. A seek to the end gives the size. */
ZUL_API int64_t ZUL_FileSeek(int file, int64_t offset, int whence);
ZUL_API int ZUL_CloseFile(int file);
ZUL_API int ZUL_DeleteFile(const char* path);
/* 0 or -1; with failIfExists 0 an existing target is overwritten. */
ZUL_API int ZUL_CopyFile(const char* source, const char* target, int failIfExists);
#define ZUL_ACCESS_EXIST 0
#define ZUL_ACCESS_WRITE 2
/* 0 when allowed, -1 otherwise. */
ZUL_API int ZUL_AccessFile(const char* path, int mode);

/* ---- folders ---- */
typedef struct ZUL_DirObj* ZUL_DIR;
typedef struct ZUL_FILEINFO {
    char name[256];
    int isDirectory;
    int isLink;
    int64_t size;
    /* When the entry was made, ms since 1970 UTC: its birth time where the
     * file system keeps one, else its last status change. */
    int64_t createTime;
} ZUL_FILEINFO;
ZUL_API int ZUL_MakeDir(const char* path);     /* creates one folder; 0 or -1 */
ZUL_API ZUL_DIR ZUL_OpenDir(const char* path); /* NULL when it is no folder */
/* Next entry ("." and ".." included): 0, or -1 at the end. */
ZUL_API int ZUL_FindFileInDir(ZUL_DIR dir, ZUL_FILEINFO* info);
ZUL_API int ZUL_CloseDir(ZUL_DIR dir);
ZUL_API int ZUL_RemoveDir(const char* path); /* an empty folder; 0 or -1 */
/* The running executable's full path; 0 or -1. */
ZUL_API int ZUL_GetCurExePath(char* buffer, unsigned int size);

/* ---- name resolution ---- */
#define ZUL_AF_INET 4
#define ZUL_AF_INET6 6
typedef struct ZUL_ADDRINFO {
    int family;                /* ZUL_AF_INET or ZUL_AF_INET6, other values for others */
    unsigned char address[16]; /* network order; IPv4 in the first four bytes */
    struct ZUL_ADDRINFO* next;
} ZUL_ADDRINFO;
ZUL_API int ZUL_GetAddressInfo(const char* host, ZUL_ADDRINFO** list); /* 0 or -1 */
ZUL_API void ZUL_FreeAddressInfo(ZUL_ADDRINFO* list);
/* A numeric address as text into network order (4 bytes for ZUL_AF_INET,
 * 16 for ZUL_AF_INET6), as POSIX inet_pton: 1 done, 0 not an address of
 * that family, -1 an unknown family. Never asks a resolver. */
ZUL_API int ZUL_InetPton(int family, const char* text, void* address);

/*
 * Name source for tests, so that no test asks the machine's resolver: while
 * set, ZUL_GetAddressInfo reads numeric addresses as they are and asks
 * resolve for every other name. resolve fills at most maxCount records
 * (family and address; next is ignored) and returns how many, 0 for a name
 * it does not know. NULL hands resolution back to the system.
 */
typedef struct ZUL_RESOLVER {
    int (*resolve)(void* user, const char* host, ZUL_ADDRINFO* records, unsigned int maxCount);
    void* user;
} ZUL_RESOLVER;
ZUL_API void ZUL_SetResolver(const ZUL_RESOLVER* resolver);

/* ---- system figures ---- */
ZUL_API int ZUL_Init(void);
ZUL_API int ZUL_Fini(void);
ZUL_API int ZUL_GetCPUNumber(void);

/* 56 bytes: an idle counter, then four counters that add up to the total. */
typedef struct ZUL_CPU_PERFORMANCE {
    uint64_t idleTime;
    uint64_t time[4];
    uint8_t reserved[16];
} ZUL_CPU_PERFORMANCE;
/* Fills up to bufferSize / 56 records; 0 or -1. */
ZUL_API int ZUL_GetCPUPerformance(ZUL_CPU_PERFORMANCE* records, unsigned int bufferSize);

typedef struct ZUL_ADAPTER_INFO {
    int index;
    char name[64];
    struct ZUL_ADAPTER_INFO* next;
} ZUL_ADAPTER_INFO;
ZUL_API int ZUL_GetAdapterInfo(ZUL_ADAPTER_INFO** list); /* 0 or -1 */
ZUL_API void ZUL_FreeAdapterInfo(ZUL_ADAPTER_INFO* list);

/* 300 bytes; the caller sets index before the query. */
#pragma pack(push, 4)
typedef struct ZUL_NETFLOW_DATA {
    int index;
    uint32_t reserved0;
    uint64_t linkSpeed; /* bits per second */
    uint32_t receivedBytes;
    uint32_t sentBytes;
    uint8_t reserved[276];
} ZUL_NETFLOW_DATA;
#pragma pack(pop)
ZUL_API int ZUL_GetNetWorkFlowData(ZUL_NETFLOW_DATA* data); /* 0 or -1 */

/*
 * Figures source for tests: when set, the system figures come from these
 * callbacks instead of /proc. Pass NULLs to return to the real source.
 * A figure whose callback is NULL keeps coming from the real source. With
 * adapterCount set, the adapters are numbered 1..count ("adapter1"...), and
 * netFlow receives that number as its index.
 */
typedef struct ZUL_FIGURE_SOURCE {
    int (*cpuNumber)(void* user);
    int (*cpuPerformance)(void* user, ZUL_CPU_PERFORMANCE* records, unsigned int count);
    int (*adapterCount)(void* user);
    int (*netFlow)(void* user, int index, ZUL_NETFLOW_DATA* data);
    void* user;
} ZUL_FIGURE_SOURCE;
ZUL_API void ZUL_SetFigureSource(const ZUL_FIGURE_SOURCE* source);

#ifdef __cplusplus
} /* extern "C" */

#include <condition_variable>
#include <mutex>

/* One step of a timed wait on the clock: returns after a notification of
 * cond, a step of the clock, or a while; the caller loops on its condition
 * and the deadline (ZUL_WaitUntil does). */
ZUL_API void ZUL_Clock_WaitSlice(std::condition_variable& cond, std::unique_lock<std::mutex>& lock, uint64_t deadline);

/* Told of every clock wait made on the thread it is set for. A simulated
 * world counts its worker threads parked while they wait on the clock, and
 * a worker may wait in its caller's code too (a callback it makes); without
 * this, a wait for the world to be idle would wait on a thread that itself
 * waits for the clock to move. */
class ZUL_ClockWaitObserver {
public:
    virtual void ClockWaitBegins(uint64_t deadline) = 0;
    virtual void ClockWaitEnded() = 0;

protected:
    ~ZUL_ClockWaitObserver() = default;
};

/* Sets the calling thread's observer; null clears it. */
ZUL_API void ZUL_Clock_SetThreadObserver(ZUL_ClockWaitObserver* observer);

/* Waits on cond until pred holds or the clock reaches deadline (a
 * ZUL_GetTimeTick64 value); returns pred(). lock must hold cond's mutex. */
template <class Pred>
bool ZUL_WaitUntil(std::condition_variable& cond, std::unique_lock<std::mutex>& lock, uint64_t deadline, Pred pred) {
    while (!pred()) {
        if (ZUL_GetTimeTick64() >= deadline) {
            return pred();
        }
        ZUL_Clock_WaitSlice(cond, lock, deadline);
    }
    return true;
}

template <class Pred>
bool ZUL_WaitFor(std::condition_variable& cond, std::unique_lock<std::mutex>& lock, uint64_t milliseconds, Pred pred) {
    return ZUL_WaitUntil(cond, lock, ZUL_GetTimeTick64() + milliseconds, pred);
}

/* A mutex that the holding thread may lock again, as often as it unlocks. */
class ZUL_API ZUL_Mutex {
public:
    ZUL_Mutex();
    ~ZUL_Mutex();
    ZUL_Mutex(const ZUL_Mutex&) = delete;
    ZUL_Mutex& operator=(const ZUL_Mutex&) = delete;
    void Lock();
    void Unlock();
    bool TryLock();

private:
    void* m_impl;
};

/* Scoped lock over ZUL_Mutex. */
class ZUL_AutoLock {
public:
    explicit ZUL_AutoLock(ZUL_Mutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~ZUL_AutoLock() { m_mutex.Unlock(); }
    ZUL_AutoLock(const ZUL_AutoLock&) = delete;
    ZUL_AutoLock& operator=(const ZUL_AutoLock&) = delete;

private:
    ZUL_Mutex& m_mutex;
};

static_assert(sizeof(ZUL_CPU_PERFORMANCE) == 56, "processor record is 56 bytes");
static_assert(sizeof(ZUL_NETFLOW_DATA) == 300, "traffic record is 300 bytes");
#endif

#endif /* ZUL_H */
