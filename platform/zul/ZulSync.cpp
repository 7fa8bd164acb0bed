#include "Zul.h"

#include <errno.h>
#include <pthread.h>
#include <time.h>

#include <new>

struct ZUL_MutexObj {
    pthread_mutex_t mutex;
};

struct ZUL_SemObj {
    pthread_mutex_t mutex;
    pthread_cond_t cond;
    unsigned int count;
};

namespace {

// Timed waits run on the monotonic clock so that setting the wall clock (the
// client synchronises device and PC time) neither shortens nor stretches them.
timespec ZulSyncDeadline(unsigned int milliseconds) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    ts.tv_sec += static_cast<time_t>(milliseconds / 1000u);
    ts.tv_nsec += static_cast<long>(milliseconds % 1000u) * 1000000L;
    if (ts.tv_nsec >= 1000000000L) {
        ts.tv_sec += 1;
        ts.tv_nsec -= 1000000000L;
    }
    return ts;
}

}  // namespace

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
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    const bool ok = pthread_mutex_init(&obj->mutex, nullptr) == 0 && pthread_cond_init(&obj->cond, &attr) == 0;
    pthread_condattr_destroy(&attr);
    if (!ok) {
        delete obj;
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
    pthread_mutex_lock(&obj->mutex);
    ++obj->count;
    pthread_cond_signal(&obj->cond);
    pthread_mutex_unlock(&obj->mutex);
    return 0;
}

int ZUL_SemWait(ZUL_SEM* sem) {
    if (!sem || !*sem) {
        return -1;
    }
    ZUL_SemObj* obj = *sem;
    pthread_mutex_lock(&obj->mutex);
    while (obj->count == 0) {
        pthread_cond_wait(&obj->cond, &obj->mutex);
    }
    --obj->count;
    pthread_mutex_unlock(&obj->mutex);
    return 0;
}

int ZUL_SemTimedWait(ZUL_SEM* sem, unsigned int milliseconds) {
    if (!sem || !*sem) {
        return -1;
    }
    ZUL_SemObj* obj = *sem;
    const timespec deadline = ZulSyncDeadline(milliseconds);
    pthread_mutex_lock(&obj->mutex);
    int rc = 0;
    while (obj->count == 0 && rc != ETIMEDOUT) {
        rc = pthread_cond_timedwait(&obj->cond, &obj->mutex, &deadline);
    }
    int result = -1;
    if (obj->count > 0) {
        --obj->count;
        result = 0;
    }
    pthread_mutex_unlock(&obj->mutex);
    return result;
}

int ZUL_SemDestroy(ZUL_SEM* sem) {
    if (!sem || !*sem) {
        return -1;
    }
    pthread_cond_destroy(&(*sem)->cond);
    pthread_mutex_destroy(&(*sem)->mutex);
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
