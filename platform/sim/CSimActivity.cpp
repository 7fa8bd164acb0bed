#include "CSimActivity.h"

#include <algorithm>

#include "IWorkerActivity.h"

namespace kelosim {

class CSimActivity::CWorker : public kelomedia::IWorkerActivity, public ZUL_ClockWaitObserver {
public:
    CWorker(CSimActivity& owner, bool busy) : m_owner(owner), m_parked(!busy) {
        std::lock_guard<std::mutex> lock(m_owner.m_mutex);
        m_owner.m_workers.push_back(this);
    }

    ~CWorker() override {
        if (t_current == this) {
            t_current = nullptr;
            ZUL_Clock_SetThreadObserver(nullptr);
        }
        {
            std::lock_guard<std::mutex> lock(m_owner.m_mutex);
            m_owner.m_workers.erase(std::find(m_owner.m_workers.begin(), m_owner.m_workers.end(), this));
        }
        m_owner.m_changed.notify_all();
    }

    // Any clock wait on this thread parks the worker, the waits of code it
    // calls back included: such code knows nothing of the simulated world.
    void Enter() override {
        t_current = this;
        ZUL_Clock_SetThreadObserver(this);
    }

    void ClockWaitBegins(uint64_t deadline) override { Park(deadline); }
    void ClockWaitEnded() override { Busy(); }

    void Park(uint64_t deadline) override {
        {
            std::lock_guard<std::mutex> lock(m_owner.m_mutex);
            if (m_parked && m_deadline == deadline) {
                return;  // a wait that only looked again
            }
            m_parked = true;
            m_deadline = deadline;
        }
        m_owner.m_changed.notify_all();
    }

    void Busy() override {
        std::lock_guard<std::mutex> lock(m_owner.m_mutex);
        m_parked = false;
    }

    // Under the owner's mutex.
    bool IdleAt(uint64_t now) const { return m_parked && m_deadline > now; }

    static thread_local CWorker* t_current;

private:
    CSimActivity& m_owner;
    bool m_parked;
    uint64_t m_deadline = kNoDeadline;
};

thread_local CSimActivity::CWorker* CSimActivity::CWorker::t_current = nullptr;

CSimActivity& CSimActivity::Instance() {
    // Never destroyed: workers of late threads may still report.
    static CSimActivity* activity = new CSimActivity();
    return *activity;
}

std::shared_ptr<kelomedia::IWorkerActivity> CSimActivity::NewWorker(bool busy) {
    return std::make_shared<CWorker>(*this, busy);
}

void CSimActivity::Sleep(unsigned milliseconds, const std::function<bool()>& over) {
    if (milliseconds == 0) {
        return;
    }
    SleepUntil(ZUL_GetTimeTick64() + milliseconds, over);
}

void CSimActivity::SleepUntil(uint64_t end, const std::function<bool()>& over) {
    if (ZUL_GetTimeTick64() >= end) {
        return;
    }
    std::unique_ptr<CWorker> own;
    CWorker* worker = CWorker::t_current;
    if (!worker) {
        own.reset(new CWorker(*this, false));
        worker = own.get();
    }
    std::mutex mutex;
    std::condition_variable cond;
    std::unique_lock<std::mutex> lock(mutex);
    // Each slice parks again: whoever marked the worker busy meanwhile (its
    // owner handing it work) cannot wake this sleep.
    while (ZUL_GetTimeTick64() < end && !(over && over())) {
        worker->Park(end);
        ZUL_Clock_WaitSlice(cond, lock, end);
    }
    worker->Busy();
}

bool CSimActivity::IdleLocked() const {
    const uint64_t now = ZUL_GetTimeTick64();
    return std::all_of(m_workers.begin(), m_workers.end(), [now](const CWorker* w) { return w->IdleAt(now); });
}

void CSimActivity::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // A worker whose deadline the clock passed wakes by itself and parks
    // again (or ends), and each of those notifies.
    m_changed.wait(lock, [this] { return IdleLocked(); });
}

}  // namespace kelosim
