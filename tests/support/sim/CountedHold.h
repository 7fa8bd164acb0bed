#ifndef KELO_TESTS_SUPPORT_SIM_COUNTEDHOLD_H
#define KELO_TESTS_SUPPORT_SIM_COUNTEDHOLD_H

#include <condition_variable>
#include <mutex>

#include "ZulWorkers.h"

namespace kelotest {

// Stops a worker of the program at a point of a test's choosing until the
// test lets it go. The held worker rests meanwhile, as a worker waiting for
// a hand-over does, so the clock verbs move on without it; the release
// marks it busy before it wakes, so no wait for the workers passes it.
class CountedHold {
public:
    CountedHold() = default;
    CountedHold(const CountedHold&) = delete;
    CountedHold& operator=(const CountedHold&) = delete;
    ~CountedHold() { Release(); }

    // On the worker's thread: waits until Release.
    void Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_arrived;
        ZUL_Worker* const worker = ZUL_Worker_Current();
        while (!m_released) {
            m_waiter = worker;
            if (worker != nullptr) {
                worker->Park(ZUL_NO_DEADLINE);
            }
            m_wake.wait(lock);
        }
        m_waiter = nullptr;
    }

    void Release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        if (m_waiter != nullptr) {
            m_waiter->Busy();
            m_waiter = nullptr;
        }
        m_wake.notify_all();
    }

    // How many waits began.
    int Arrived() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrived;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    ZUL_Worker* m_waiter = nullptr;
    bool m_released = false;
    int m_arrived = 0;
};

}  // namespace kelotest

#endif
