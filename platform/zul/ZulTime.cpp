#include "Zul.h"
#include "ZulWorkers.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

uint64_t ZulSteadyMs() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

int64_t ZulSystemWallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A manual clock wakes its waiters when it steps; a waiter that registers
// just after a step may miss that notification, so a manual wait also looks
// again after this much real time. It only bounds a delay, never the result.
constexpr auto kManualBackstop = std::chrono::milliseconds(5);
// A real-clock wait looks again this often so that a test taking the clock
// over meets no wait still bound to the system's deadline.
constexpr uint64_t kRealSliceMs = 100;

class ZulClock {
public:
    uint64_t Tick() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return TickLocked();
    }

    int64_t Wall() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_manual ? m_manualWall : ZulSystemWallMs() + m_wallOffset;
    }

    bool IsManual() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_manual;
    }

    void SetManual(int64_t wall) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            MakeManualLocked();
            m_manualWall = wall;
        }
        WakeAll();
    }

    void Advance(uint64_t ms) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            MakeManualLocked();
            m_manualWall += static_cast<int64_t>(ms);
            m_manualTick += ms;
        }
        WakeAll();
    }

    void SetTick(uint64_t tick) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            MakeManualLocked();
            m_manualTick = tick;
        }
        WakeAll();
    }

    void SetWall(int64_t wall) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            MakeManualLocked();
            m_manualWall = wall;
        }
        WakeAll();
    }

    void UseReal() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_manual) {
                // The tick never runs backwards: go on from the manual value.
                m_tickOffset = m_manualTick - ZulSteadyMs();
                m_manual = false;
            }
            m_wallOffset = 0;
        }
        WakeAll();
    }

    void WaitSlice(std::condition_variable& cond, std::unique_lock<std::mutex>& lock, uint64_t deadline) {
        bool manual;
        uint64_t now;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            manual = m_manual;
            now = TickLocked();
        }
        if (now >= deadline) {
            return;
        }
        if (!manual) {
            cond.wait_for(lock, std::chrono::milliseconds(std::min(deadline - now, kRealSliceMs)));
            return;
        }
        {
            std::lock_guard<std::mutex> guard(m_waitersMutex);
            m_waiters.push_back(Waiter{&cond, deadline});
        }
        // A step between the look above and the registration is caught here.
        if (Tick() < deadline) {
            cond.wait_for(lock, kManualBackstop);
        }
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        m_waiters.erase(std::find_if(m_waiters.begin(), m_waiters.end(), [&cond, deadline](const Waiter& w) {
            return w.cond == &cond && w.deadline == deadline;
        }));
    }

    uint64_t NextDeadline() {
        const uint64_t now = Tick();
        uint64_t next = ZUL_NO_DEADLINE;
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        for (const Waiter& waiter : m_waiters) {
            if (waiter.deadline > now && waiter.deadline < next) {
                next = waiter.deadline;
            }
        }
        return next;
    }

private:
    uint64_t TickLocked() const { return m_manual ? m_manualTick : ZulSteadyMs() + m_tickOffset; }

    void MakeManualLocked() {
        if (!m_manual) {
            m_manualTick = ZulSteadyMs() + m_tickOffset;
            m_manualWall = ZulSystemWallMs() + m_wallOffset;
            m_manual = true;
        }
    }

    // Waiters are notified without their own mutex: taking it here would
    // invert the order in which a waiter holds it while registering.
    void WakeAll() {
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        for (const Waiter& waiter : m_waiters) {
            waiter.cond->notify_all();
        }
    }

    std::mutex m_mutex;
    bool m_manual = false;
    uint64_t m_manualTick = 0;
    int64_t m_manualWall = 0;
    uint64_t m_tickOffset = 0;  // real mode: tick = steady ms + offset (wrapping add)
    int64_t m_wallOffset = 0;

    struct Waiter {
        std::condition_variable* cond;
        uint64_t deadline;
    };
    std::mutex m_waitersMutex;
    std::vector<Waiter> m_waiters;  // one entry per wait in progress
};

// Never destroyed: threads of the stand-ins may still read the clock while
// static objects go away at exit.
ZulClock& TheClock() {
    static ZulClock* clock = new ZulClock;
    return *clock;
}

}  // namespace

namespace {
thread_local ZUL_ClockWaitObserver* t_clockWaitObserver = nullptr;
}  // namespace

void ZUL_Clock_SetThreadObserver(ZUL_ClockWaitObserver* observer) { t_clockWaitObserver = observer; }

void ZUL_Clock_WaitSlice(std::condition_variable& cond, std::unique_lock<std::mutex>& lock, uint64_t deadline) {
    ZUL_ClockWaitObserver* observer = t_clockWaitObserver;
    if (observer != nullptr) {
        observer->ClockWaitBegins(deadline);
    }
    TheClock().WaitSlice(cond, lock, deadline);
    if (observer != nullptr) {
        observer->ClockWaitEnded();
    }
}

uint64_t ZUL_Clock_NextDeadline() { return TheClock().NextDeadline(); }

extern "C" {

void ZUL_Sleep(unsigned int milliseconds) {
    std::mutex mutex;
    std::condition_variable cond;
    std::unique_lock<std::mutex> lock(mutex);
    ZUL_WaitFor(cond, lock, milliseconds, [] { return false; });
}

uint32_t ZUL_GetTimeTick(void) { return static_cast<uint32_t>(TheClock().Tick()); }

uint64_t ZUL_GetTimeTick64(void) { return TheClock().Tick(); }

int64_t ZUL_GetWallTime(void) { return TheClock().Wall(); }

void ZUL_Clock_SetManual(int64_t wallTimeMs) { TheClock().SetManual(wallTimeMs); }

void ZUL_Clock_Advance(uint64_t milliseconds) { TheClock().Advance(milliseconds); }

void ZUL_Clock_SetTick(uint64_t tick) { TheClock().SetTick(tick); }

void ZUL_Clock_SetWallTime(int64_t wallTimeMs) { TheClock().SetWall(wallTimeMs); }

void ZUL_Clock_UseReal(void) { TheClock().UseReal(); }

int ZUL_Clock_IsManual(void) { return TheClock().IsManual() ? 1 : 0; }

}  // extern "C"
