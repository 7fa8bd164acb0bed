#ifndef KELOMEDIA_IWORKERACTIVITY_H
#define KELOMEDIA_IWORKERACTIVITY_H

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Zul.h"

namespace kelomedia {

// What a worker thread of the stand-ins tells the simulated world, so that
// a test can wait until everything due at the clock's time was delivered.
// A worker is busy until it parks: just before it waits (under the lock it
// waits with), until a time of the clock or until it is handed work; who
// hands it work marks it busy, under the same lock, before waking it.
class IWorkerActivity {
public:
    static constexpr uint64_t kNoDeadline = UINT64_MAX;

    virtual ~IWorkerActivity() = default;
    // On the worker's own thread, once: the stand-ins' sleeps on that
    // thread then park this worker while they last.
    virtual void Enter() = 0;
    virtual void Park(uint64_t deadline) = 0;
    virtual void Busy() = 0;
};

using WorkerActivityPtr = std::shared_ptr<IWorkerActivity>;

// Waits on cond until pred holds or the clock reaches deadline (a
// ZUL_GetTimeTick64 value, or kNoDeadline), parked meanwhile; returns
// pred(). A wake that leaves pred false parks the worker again, since the
// one who woke it marked it busy. `activity` may be null.
template <class Pred>
bool ParkedWaitUntil(IWorkerActivity* activity, std::condition_variable& cond, std::unique_lock<std::mutex>& lock,
                     uint64_t deadline, Pred pred) {
    bool parked = false;
    while (!pred()) {
        if (deadline != IWorkerActivity::kNoDeadline && ZUL_GetTimeTick64() >= deadline) {
            break;
        }
        if (activity) {
            activity->Park(deadline);
            parked = true;
        }
        if (deadline == IWorkerActivity::kNoDeadline) {
            cond.wait(lock);
        } else {
            ZUL_Clock_WaitSlice(cond, lock, deadline);
        }
    }
    if (parked) {
        activity->Busy();
    }
    return pred();
}

}  // namespace kelomedia

#endif
