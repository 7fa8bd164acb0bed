/*
 * Zul: worker accounting, for tests that hold the clock.
 *
 * A worker is a thread, of a stand-in or of the program, that a test waiting
 * for "nothing left to do at this time" must wait for. It is busy until it
 * parks: while it waits on the clock until a deadline, or for work with no
 * deadline (ZUL_NO_DEADLINE). A parked worker whose deadline the clock has
 * reached counts as busy again, since it is about to wake. Who hands a
 * parked worker work marks it busy, under the lock the worker waits with,
 * before waking it. The accounting costs a mutex per change and nothing
 * else, so it stays on while the clock runs free.
 */
#ifndef ZUL_WORKERS_H
#define ZUL_WORKERS_H

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Zul.h"

constexpr uint64_t ZUL_NO_DEADLINE = UINT64_MAX;
/* Which kind of worker: a simulated world waits for its own alone. */
constexpr int ZUL_WORKER_SIMULATED = 1;
constexpr int ZUL_WORKER_PROGRAM = 2;
constexpr int ZUL_WORKERS_ALL = ZUL_WORKER_SIMULATED | ZUL_WORKER_PROGRAM;

class ZUL_Worker {
public:
    virtual ~ZUL_Worker() = default;
    /* On the worker's own thread: every clock wait made on it from then on
     * (in code it calls back, too) parks the worker while it lasts. */
    virtual void Enter() = 0;
    virtual void Park(uint64_t deadline) = 0;
    virtual void Busy() = 0;
};

/* A worker that counts until it is destroyed; it starts busy, or parked with
 * no deadline (a thread that has not started yet). The name is what a hang
 * report shows of it. */
ZUL_API std::unique_ptr<ZUL_Worker> ZUL_Worker_Create(const std::string& name, int kind, bool busy);

/* ZUL_Thread_Create for a thread of the program or the library: the thread
 * counts as a worker of `kind`, named `name`, from this call until `proc`
 * returns, so no wait for the workers passes a thread that has not begun
 * yet, and its clock waits park it while they last. A thread that waits for
 * another's hand-over (not on the clock) parks its ZUL_Worker_Current()
 * there, and whoever hands over marks it busy first. */
ZUL_API ZUL_THREAD ZUL_Thread_CreateCounted(const std::string& name, int kind, ZUL_THREAD_PROC proc, void* param,
                                            unsigned int stackSize);

/* The worker entered on the calling thread, null when none was: code that
 * waits for another thread's hand-over (not on the clock) parks it there. */
ZUL_API ZUL_Worker* ZUL_Worker_Current();

/* A sleep to a fixed tick that the accounting sees: the calling thread's own
 * worker is parked until then, and when the thread has no worker of `kind`
 * the sleep counts as one of its own meanwhile. `over`, when given, ends the
 * sleep early once it holds (looked at whenever the clock moves). */
ZUL_API void ZUL_Worker_SleepUntil(uint64_t end, int kind, const char* name, const std::function<bool()>& over);

/* Waits until every worker of the kinds is parked until a time the clock has
 * not reached; true then. guardMs 0 waits as long as it takes; otherwise the
 * wait gives up after that much real time, false, with the workers still
 * busy and the clock's time described in *report. `between`, when given, is
 * called every sliceMs of real time meanwhile (a GUI thread lets its events
 * through there, for a worker that waits on it). */
ZUL_API bool ZUL_Workers_WaitIdle(int kinds, uint32_t guardMs, std::string* report,
                                  const std::function<void()>& between = nullptr, uint32_t sliceMs = 5);

/* How many times a worker was added or woke from a park, of any kind: a
 * caller that let events through between two looks knows by an unchanged
 * count that none of them handed a worker work. */
ZUL_API uint64_t ZUL_Workers_Wakes();

/* The name of the worker entered on the thread the kernel knows by `tid`
 * (gettid), empty when none is: what a report of a thread left running
 * shows of it. */
ZUL_API std::string ZUL_Workers_NameOfThread(long tid);

/* The state the kernel gives the thread of this process it knows by `tid`:
 * 'R' runs or waits for a core, 'S' sleeps, 'D' waits for the disk, and so
 * on; 0 when it tells none (the thread has ended). */
ZUL_API char ZUL_Thread_KernelState(long tid);

/* The earliest deadline after the present tick of a parked worker of the
 * kinds; ZUL_NO_DEADLINE when none has one. */
ZUL_API uint64_t ZUL_Workers_NextDeadline(int kinds);

/* The earliest deadline after the present tick among the timed waits in
 * progress on the held clock, of any thread; ZUL_NO_DEADLINE when none. */
ZUL_API uint64_t ZUL_Clock_NextDeadline();

/* A mutex that the holding thread may lock again (std::recursive_mutex's
 * contract, usable with std::lock_guard and std::unique_lock), for state
 * that one worker holds across a wait on the clock or for another thread's
 * hand-over while others reach for it. A counted worker blocked in lock()
 * waits for the holder's hand-over, not for the clock: it is parked while
 * it waits, and the last unlock marks it busy before it wakes, so a test
 * holding the clock moves it on for the holder instead of waiting for the
 * blocked thread. */
class ZUL_API ZUL_CountedRecursiveMutex {
public:
    ZUL_CountedRecursiveMutex() = default;
    ZUL_CountedRecursiveMutex(const ZUL_CountedRecursiveMutex&) = delete;
    ZUL_CountedRecursiveMutex& operator=(const ZUL_CountedRecursiveMutex&) = delete;
    void lock();
    bool try_lock();
    void unlock();

private:
    std::mutex m_state;
    std::condition_variable m_free;
    std::thread::id m_owner;
    unsigned long m_depth = 0;
    // The counted workers blocked in lock(), each once per thread waiting.
    std::vector<ZUL_Worker*> m_waiters;
};

#endif /* ZUL_WORKERS_H */
