#include "Zul.h"
#include "ZulThreadStart.h"
#include "ZulWorkers.h"

#include <limits.h>
#include <pthread.h>
#include <string.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <new>
#include <utility>

struct ZUL_ThreadObj {
    pthread_t thread;
    ZUL_THREAD_PROC proc = nullptr;
    void* param = nullptr;
    // How the thread's end is handed to a counted joiner, under `mutex`: a
    // thread that counted as a worker is waited for parked, and its end
    // marks the joiner busy before the join returns.
    std::mutex mutex;
    bool counted = false;
    bool ended = false;
    ZUL_Worker* joiner = nullptr;
    // A counted thread's worker, from its creation until the procedure
    // returns; entered on the thread first thing.
    std::unique_ptr<ZUL_Worker> worker;
};

struct ZUL_TlsObj {
    pthread_key_t key;
};

namespace {

// pthreads refuses stacks below its minimum and some systems want whole pages;
// a caller asking for less still gets a working thread.
size_t ZulThreadStackSize(unsigned int requested) {
    size_t size = requested;
    if (size < static_cast<size_t>(PTHREAD_STACK_MIN)) {
        size = static_cast<size_t>(PTHREAD_STACK_MIN);
    }
    const long page = sysconf(_SC_PAGESIZE);
    if (page > 0) {
        const size_t pageSize = static_cast<size_t>(page);
        size = (size + pageSize - 1) / pageSize * pageSize;
    }
    return size;
}

thread_local ZUL_ThreadObj* t_zulThread = nullptr;

void* ZulThreadTrampoline(void* raw) {
    ZUL_ThreadObj* obj = static_cast<ZUL_ThreadObj*>(raw);
    t_zulThread = obj;
    if (obj->worker) {
        obj->worker->Enter();
    }
    void* const result = obj->proc(obj->param);
    // Its end marks a counted joiner busy, before the joiner could see both
    // resting in between.
    obj->worker.reset();
    t_zulThread = nullptr;
    std::lock_guard<std::mutex> lock(obj->mutex);
    obj->ended = true;
    if (obj->joiner != nullptr) {
        obj->joiner->Busy();
    }
    // Nothing of obj is touched past here: the joiner frees it.
    return result;
}

std::mutex g_zulCreateFailureMutex;
unsigned int g_zulThreadFailures = 0;
unsigned int g_zulPoolFailures = 0;

}  // namespace

void ZulThreadCounts(bool counts) {
    if (t_zulThread == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(t_zulThread->mutex);
    t_zulThread->counted = counts;
    // What is left of the thread needs no clock: a joiner waits for it busy,
    // from before the thread's worker goes, so no wait for the workers sees
    // both resting in between.
    if (!counts && t_zulThread->joiner != nullptr) {
        t_zulThread->joiner->Busy();
    }
}

bool ZulTakeCreateFailure(bool pool) {
    std::lock_guard<std::mutex> lock(g_zulCreateFailureMutex);
    unsigned int& left = pool ? g_zulPoolFailures : g_zulThreadFailures;
    if (left == 0) {
        return false;
    }
    --left;
    return true;
}

ZUL_THREAD ZulThreadStart(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize,
                          std::unique_ptr<ZUL_Worker> worker) {
    if (!proc) {
        return ZUL_INVALID_THREAD;
    }
    ZUL_ThreadObj* obj = new (std::nothrow) ZUL_ThreadObj;
    if (!obj) {
        return ZUL_INVALID_THREAD;
    }
    obj->worker = std::move(worker);
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) {
        delete obj;
        return ZUL_INVALID_THREAD;
    }
    int rc = 0;
    if (stackSize != 0) {
        rc = pthread_attr_setstacksize(&attr, ZulThreadStackSize(stackSize));
    }
    if (rc == 0) {
        obj->proc = proc;
        obj->param = param;
        rc = pthread_create(&obj->thread, &attr, &ZulThreadTrampoline, obj);
    }
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete obj;
        return ZUL_INVALID_THREAD;
    }
    return obj;
}

extern "C" {

void ZUL_SetCreateFailures(unsigned int threads, unsigned int pools) {
    std::lock_guard<std::mutex> lock(g_zulCreateFailureMutex);
    g_zulThreadFailures = threads;
    g_zulPoolFailures = pools;
}

ZUL_THREAD ZUL_Thread_Create(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize, int priority, int flags) {
    (void)priority;
    (void)flags;
    if (!proc || ZulTakeCreateFailure(false)) {
        return ZUL_INVALID_THREAD;
    }
    return ZulThreadStart(proc, param, stackSize);
}

}  // extern "C"

ZUL_THREAD ZUL_Thread_CreateCounted(const std::string& name, int kind, ZUL_THREAD_PROC proc, void* param,
                                    unsigned int stackSize) {
    if (!proc || ZulTakeCreateFailure(false)) {
        return ZUL_INVALID_THREAD;
    }
    // Busy from before the thread exists: a wait for the workers right
    // after the call must wait for the thread's first steps too. A failed
    // start drops the worker with the object.
    return ZulThreadStart(proc, param, stackSize, ZUL_Worker_Create(name, kind, true));
}

extern "C" {

int ZUL_Thread_Wait(ZUL_THREAD thread) {
    if (thread == ZUL_INVALID_THREAD) {
        return -1;
    }
    // A counted caller waiting for a counted thread waits for that worker's
    // end, not for the clock: it rests meanwhile, so a test holding the
    // clock moves it on for the thread it joins.
    ZUL_Worker* const self = ZUL_Worker_Current();
    bool parked = false;
    if (self != nullptr && !pthread_equal(thread->thread, pthread_self())) {
        std::lock_guard<std::mutex> lock(thread->mutex);
        if (thread->counted && !thread->ended) {
            thread->joiner = self;
            self->Park(ZUL_NO_DEADLINE);
            parked = true;
        }
    }
    // A failed join (a thread waiting for itself) keeps the handle valid.
    const bool joined = pthread_join(thread->thread, nullptr) == 0;
    if (parked) {
        self->Busy();
        std::lock_guard<std::mutex> lock(thread->mutex);
        thread->joiner = nullptr;
    }
    if (!joined) {
        return -1;
    }
    delete thread;
    return 0;
}

void ZUL_Thread_Exit(void* result) { pthread_exit(result); }

uint64_t ZUL_Thread_GetSelfId(void) {
    const pthread_t self = pthread_self();
    uint64_t id = 0;
    memcpy(&id, &self, sizeof(self) < sizeof(id) ? sizeof(self) : sizeof(id));
    return id;
}

int ZUL_ThreadTls_Create(ZUL_TLS* tls) {
    if (!tls) {
        return -1;
    }
    ZUL_TlsObj* obj = new (std::nothrow) ZUL_TlsObj;
    if (!obj) {
        return -1;
    }
    if (pthread_key_create(&obj->key, nullptr) != 0) {
        delete obj;
        return -1;
    }
    *tls = obj;
    return 0;
}

int ZUL_ThreadTls_Destroy(ZUL_TLS* tls) {
    if (!tls || !*tls) {
        return -1;
    }
    pthread_key_delete((*tls)->key);
    delete *tls;
    *tls = nullptr;
    return 0;
}

int ZUL_ThreadTls_Set(ZUL_TLS* tls, void* value) {
    if (!tls || !*tls) {
        return -1;
    }
    return pthread_setspecific((*tls)->key, value) == 0 ? 0 : -1;
}

void* ZUL_ThreadTls_Get(ZUL_TLS* tls) {
    if (!tls || !*tls) {
        return nullptr;
    }
    return pthread_getspecific((*tls)->key);
}

int ZUL_ThreadTls_SetValue(ZUL_TLS* tls, void* value) { return ZUL_ThreadTls_Set(tls, value); }

void* ZUL_ThreadTls_GetValue(ZUL_TLS* tls) { return ZUL_ThreadTls_Get(tls); }

}  // extern "C"
