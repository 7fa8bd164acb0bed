#ifndef KELO_MODULE_PUBLIC_CBASETHREAD_H
#define KELO_MODULE_PUBLIC_CBASETHREAD_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "Zul.h"

class ZUL_Worker;

namespace Kelo7310 {

// The base of the core's worker threads. A derived class supplies the set-up
// (InitInstance), one pass of work (Run) and the clean-up (ExitInstance); the
// base runs them on a thread of the portable runtime library.
//
// A CError or memory exhaustion that leaves one of the three ends the worker
// and is offered to the error receivers (CErrorImplMgr); every other exception
// must be caught by the derived class itself.
//
// BeginThread and EndThread belong to the owner's thread, never to the worker.
// The thread handle stays with the object until the worker is joined, also
// when the worker ended by itself: EndThread, the next BeginThread and the
// destructor join it, so no thread is left behind.
class CBaseThread {
public:
    CBaseThread() = default;
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;
    // Owners call EndThread() first; a worker still running here is stopped
    // and joined all the same rather than left working on a freed object.
    virtual ~CBaseThread();

    // Starts the worker and returns once InitInstance() has run on it: true
    // when the worker runs its loop. False when a worker is already running,
    // when the thread cannot be made, or when the set-up failed (then the
    // worker has already been joined).
    bool BeginThread();

    // Requests the stop and waits for the worker; a Run() in progress finishes
    // first. 0 at once when there is no thread, otherwise the wait's result.
    // The caller must not hold a lock that Run() takes.
    int EndThread();

    // The runtime library's identifier of the worker, 0 while none runs.
    uint64_t GetThreadId() const { return m_ullThreadId.load(std::memory_order_acquire); }

protected:
    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}
    // One pass of work; false ends the loop. Called again at once: pacing is
    // the derived class's business.
    virtual bool Run() = 0;

    // For long passes of Run() that want to give up early.
    bool IsStopRequested() const { return m_bStop.load(std::memory_order_acquire); }

    // The pause of a periodic worker: waits the period out on the program's
    // clock, but returns at once when the stop is requested before or during
    // the wait, so EndThread never waits for a period to end. True when the
    // whole period passed, false when the worker is to stop.
    bool WaitForPeriod(unsigned int milliseconds);

    // The pause of a worker that waits for work rather than a period: returns
    // true once `ready` holds, false as soon as the stop is requested. No
    // timer is involved, so an idle worker costs nothing and its owner's
    // EndThread returns at once. `ready` is evaluated under the base's stop
    // mutex; whoever makes it true calls WakeWorker afterwards.
    bool WaitForWork(const std::function<bool()>& ready);
    void WakeWorker();

private:
    static void* WorkThread(void* param);
    void Work();
    void ReleaseStarter(bool initResult, bool& released);
    int JoinWorker();
    void RequestStop();

    ZUL_THREAD m_hThread = ZUL_INVALID_THREAD;  // touched by the owner's thread only
    std::atomic<uint64_t> m_ullThreadId{0};
    ZUL_SEM m_hStartSem = nullptr;  // present only while BeginThread waits
    std::atomic<bool> m_bStop{false};
    bool m_bInitResult = false;         // ordered by the start semaphore
    std::atomic<bool> m_bEnded{false};  // the worker has left all of the derived code
    std::mutex m_stopMutex;             // orders a stop request with WaitForPeriod
    std::condition_variable m_stopCond;
    // The worker as the runtime's accounting knows it, so that a test holding
    // the clock can wait for it to rest; set by the worker while it runs,
    // under m_stopMutex.
    ZUL_Worker* m_worker = nullptr;
};

}  // namespace Kelo7310

#endif
