#include "Zul.h"

#include <errno.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

#include "ZulWorkers.h"

struct ZUL_MutexObj {
    pthread_mutex_t mutex;
};

struct ZUL_SemObj {
    std::mutex mutex;
    std::condition_variable cond;
    unsigned int count = 0;
    // The counted workers in a timed wait here, parked on the clock: a post
    // marks them busy before it wakes them.
    std::vector<ZUL_Worker*> waiters;
};

extern "C" {

int ZUL_MutexCreate(ZUL_MUTEX* mutex) {
    if (!mutex) {
        return -1;
    }
    ZUL_MutexObj* obj = new (std::nothrow) ZUL_MutexObj;
    if (!obj) {
        return -1;
    }
    if (pthread_mutex_init(&obj->mutex, nullptr) != 0) {
        delete obj;
        return -1;
    }
    *mutex = obj;
    return 0;
}

int ZUL_MutexLock(ZUL_MUTEX* mutex) {
    if (!mutex || !*mutex) {
        return -1;
    }
    return pthread_mutex_lock(&(*mutex)->mutex) == 0 ? 0 : -1;
}

int ZUL_MutexUnlock(ZUL_MUTEX* mutex) {
    if (!mutex || !*mutex) {
        return -1;
    }
    return pthread_mutex_unlock(&(*mutex)->mutex) == 0 ? 0 : -1;
}

int ZUL_MutexDestroy(ZUL_MUTEX* mutex) {
    if (!mutex || !*mutex) {
        return -1;
    }
    pthread_mutex_destroy(&(*mutex)->mutex);
    delete *mutex;
    *mutex = nullptr;
    return 0;
}

int ZUL_SemCreate(ZUL_SEM* sem, unsigned int initialCount) {
    if (!sem) {
        return -1;
    }
    ZUL_SemObj* obj = new (std::nothrow) ZUL_SemObj;
    if (!obj) {
        return -1;
    }
    obj->count = initialCount;
    *sem = obj;
    return 0;
}

int ZUL_SemPost(ZUL_SEM* sem) {
    if (!sem || !*sem) {
        return -1;
    }
    ZUL_SemObj* obj = *sem;
    std::lock_guard<std::mutex> lock(obj->mutex);
    ++obj->count;
    if (obj->waiters.empty()) {
        obj->cond.notify_one();
        return 0;
    }
    // Every counted waiter looks, so that none is left marked busy while it
    // sleeps on; those that find the count taken rest again.
    for (ZUL_Worker* waiter : obj->waiters) {
        waiter->Busy();
    }
    obj->cond.notify_all();
    return 0;
}

int ZUL_SemWait(ZUL_SEM* sem) {
    if (!sem || !*sem) {
        return -1;
    }
    ZUL_SemObj* obj = *sem;
    std::unique_lock<std::mutex> lock(obj->mutex);
    obj->cond.wait(lock, [obj] { return obj->count > 0; });
    --obj->count;
    return 0;
}

// Timed on the program's clock, which is monotonic: setting the wall clock
// (the client synchronises device and PC time) neither shortens nor
// stretches the wait, and a test steps it instead of waiting it out.
int ZUL_SemTimedWait(ZUL_SEM* sem, unsigned int milliseconds) {
    if (!sem || !*sem) {
        return -1;
    }
    ZUL_SemObj* obj = *sem;
    std::unique_lock<std::mutex> lock(obj->mutex);
    ZUL_Worker* const self = ZUL_Worker_Current();
    if (self != nullptr) {
        obj->waiters.push_back(self);
    }
    const bool posted = ZUL_WaitFor(obj->cond, lock, milliseconds, [obj] { return obj->count > 0; });
    if (self != nullptr) {
        obj->waiters.erase(std::find(obj->waiters.begin(), obj->waiters.end(), self));
    }
    if (!posted) {
        return -1;
    }
    --obj->count;
    return 0;
}

int ZUL_SemDestroy(ZUL_SEM* sem) {
    if (!sem || !*sem) {
        return -1;
    }
    delete *sem;
    *sem = nullptr;
    return 0;
}

}  // extern "C"

ZUL_Mutex::ZUL_Mutex() : m_impl(nullptr) {
    pthread_mutex_t* mutex = new pthread_mutex_t;
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    m_impl = mutex;
}

ZUL_Mutex::~ZUL_Mutex() {
    pthread_mutex_t* mutex = static_cast<pthread_mutex_t*>(m_impl);
    pthread_mutex_destroy(mutex);
    delete mutex;
}

void ZUL_Mutex::Lock() { pthread_mutex_lock(static_cast<pthread_mutex_t*>(m_impl)); }

void ZUL_Mutex::Unlock() { pthread_mutex_unlock(static_cast<pthread_mutex_t*>(m_impl)); }

bool ZUL_Mutex::TryLock() { return pthread_mutex_trylock(static_cast<pthread_mutex_t*>(m_impl)) == 0; }
