#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "Zul.h"
#include "ZulThreadStart.h"
#include "ZulWorkers.h"

struct ZUL_ThreadPoolObj;

namespace {

// One thread of a pool, counted by the worker accounting: busy while it runs
// a task (parked while the task waits on the clock), parked while it waits
// for a task, so that a test holding the clock waits for the tasks handed
// over and not for the idle threads.
struct ZulPoolThread {
    ZUL_ThreadPoolObj* pool;
    std::unique_ptr<ZUL_Worker> worker;
    bool waiting = false;  // under the pool's mutex
};

}  // namespace

struct ZUL_ThreadPoolObj {
    std::mutex mutex;
    std::condition_variable cond;
    std::deque<std::pair<ZUL_THREAD_PROC, void*>> tasks;
    std::vector<ZUL_THREAD> threads;
    std::vector<std::unique_ptr<ZulPoolThread>> members;
    unsigned int idle = 0;  // threads waiting for a task
    unsigned int maxThreads = 1;
    unsigned int stackSize = 0;
    bool stopping = false;
};

namespace {

// Caller holds the pool's mutex. Whoever hands the threads work marks the
// waiting ones busy before it wakes them, so that no wait for the workers
// sees them resting with a task in hand; true when one was waiting. Every
// waiting thread is then woken (after the mutex is let go, as before), so
// none stays busy without a task: those that find nothing rest again.
bool ZulPoolMarkWaitingBusy(ZUL_ThreadPoolObj* pool) {
    bool any = false;
    for (const std::unique_ptr<ZulPoolThread>& member : pool->members) {
        if (member->waiting && member->worker) {
            member->worker->Busy();
            any = true;
        }
    }
    return any;
}

void ZulPoolWake(ZUL_ThreadPoolObj* pool, bool anyMarked) {
    if (anyMarked) {
        pool->cond.notify_all();
    } else {
        pool->cond.notify_one();
    }
}

void* ZulPoolThreadProc(void* param) {
    ZulPoolThread* self = static_cast<ZulPoolThread*>(param);
    ZUL_ThreadPoolObj* pool = self->pool;
    std::unique_lock<std::mutex> lock(pool->mutex);
    self->worker->Enter();
    for (;;) {
        ++pool->idle;
        // No timer: an idle pool costs nothing and its destroy never waits
        // for a period to end.
        while (!pool->stopping && pool->tasks.empty()) {
            self->waiting = true;
            self->worker->Park(ZUL_NO_DEADLINE);
            pool->cond.wait(lock);
            self->waiting = false;
        }
        self->worker->Busy();
        --pool->idle;
        if (pool->stopping) {
            self->worker.reset();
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
    // Counted from here, not only once the thread runs: the task that made
    // it is on its way.
    pool->members.push_back(std::unique_ptr<ZulPoolThread>(
        new ZulPoolThread{pool, ZUL_Worker_Create("thread pool", ZUL_WORKER_PROGRAM, true)}));
    ZUL_THREAD thread = ZulThreadStart(ZulPoolThreadProc, pool->members.back().get(), pool->stackSize);
    if (thread == ZUL_INVALID_THREAD) {
        pool->members.pop_back();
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
        ZulPoolMarkWaitingBusy(pool);
    }
    pool->cond.notify_all();
    // A counted caller rests while it waits for the tasks under way: those
    // are counted themselves, and may wait on the clock.
    ZUL_Worker* const joiner = ZUL_Worker_Current();
    if (joiner != nullptr) {
        joiner->Park(ZUL_NO_DEADLINE);
    }
    // Only destroy touches the list once stopping is set, so it is walked
    // without the lock while the threads finish their tasks.
    for (ZUL_THREAD thread : pool->threads) {
        ZUL_Thread_Wait(thread);
    }
    pool->threads.clear();
    if (joiner != nullptr) {
        joiner->Busy();
    }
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
    bool marked = false;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        if (pool->stopping) {
            return -1;
        }
        pool->tasks.emplace_back(proc, param);
        if (pool->tasks.size() > pool->idle) {
            ZulPoolAddThread(pool);
        }
        marked = ZulPoolMarkWaitingBusy(pool);
    }
    ZulPoolWake(pool, marked);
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
