#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "Zul.h"
#include "ZulThreadStart.h"

struct ZUL_ThreadPoolObj {
    std::mutex mutex;
    std::condition_variable cond;
    std::deque<std::pair<ZUL_THREAD_PROC, void*>> tasks;
    std::vector<ZUL_THREAD> threads;
    unsigned int idle = 0;  // threads waiting for a task
    unsigned int maxThreads = 1;
    unsigned int stackSize = 0;
    bool stopping = false;
};

namespace {

void* ZulPoolThreadProc(void* param) {
    ZUL_ThreadPoolObj* pool = static_cast<ZUL_ThreadPoolObj*>(param);
    std::unique_lock<std::mutex> lock(pool->mutex);
    for (;;) {
        ++pool->idle;
        // No timer: an idle pool costs nothing and its destroy never waits
        // for a period to end.
        pool->cond.wait(lock, [pool] { return pool->stopping || !pool->tasks.empty(); });
        --pool->idle;
        if (pool->stopping) {
            return nullptr;
        }
        const std::pair<ZUL_THREAD_PROC, void*> task = pool->tasks.front();
        pool->tasks.pop_front();
        lock.unlock();
        task.first(task.second);
        lock.lock();
    }
}

// Caller holds the pool's mutex. A thread that cannot be made leaves the
// task to the threads there are.
bool ZulPoolAddThread(ZUL_ThreadPoolObj* pool) {
    if (pool->threads.size() >= pool->maxThreads) {
        return false;
    }
    ZUL_THREAD thread = ZulThreadStart(ZulPoolThreadProc, pool, pool->stackSize);
    if (thread == ZUL_INVALID_THREAD) {
        return false;
    }
    pool->threads.push_back(thread);
    return true;
}

void ZulPoolJoin(ZUL_ThreadPoolObj* pool) {
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->stopping = true;
        pool->tasks.clear();
    }
    pool->cond.notify_all();
    // Only destroy touches the list once stopping is set, so it is walked
    // without the lock while the threads finish their tasks.
    for (ZUL_THREAD thread : pool->threads) {
        ZUL_Thread_Wait(thread);
    }
    pool->threads.clear();
}

}  // namespace

extern "C" {

ZUL_THREADPOOL ZUL_ThreadPool_CreateEx(unsigned int minThreads, unsigned int maxThreads, unsigned int stackSize) {
    if (maxThreads == 0 || ZulTakeCreateFailure(true)) {
        return nullptr;
    }
    ZUL_ThreadPoolObj* pool = new (std::nothrow) ZUL_ThreadPoolObj;
    if (!pool) {
        return nullptr;
    }
    pool->maxThreads = maxThreads;
    pool->stackSize = stackSize;
    const unsigned int start = minThreads == 0 ? 1 : (minThreads < maxThreads ? minThreads : maxThreads);
    bool started = true;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        for (unsigned int i = 0; i < start && started; ++i) {
            started = ZulPoolAddThread(pool);
        }
    }
    if (!started) {
        ZulPoolJoin(pool);
        delete pool;
        return nullptr;
    }
    return pool;
}

int ZUL_ThreadPool_WorkEx(ZUL_THREADPOOL pool, ZUL_THREAD_PROC proc, void* param, int flags) {
    (void)flags;
    if (!pool || !proc) {
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        if (pool->stopping) {
            return -1;
        }
        pool->tasks.emplace_back(proc, param);
        if (pool->tasks.size() > pool->idle) {
            ZulPoolAddThread(pool);
        }
    }
    pool->cond.notify_one();
    return 0;
}

int ZUL_ThreadPool_Destroy(ZUL_THREADPOOL pool) {
    if (!pool) {
        return -1;
    }
    ZulPoolJoin(pool);
    delete pool;
    return 0;
}

}  // extern "C"
