#ifndef KELO_TESTS_UI_PLAYBACK_CLOCKSTEPSWHILEWAITING_H
#define KELO_TESTS_UI_PLAYBACK_CLOCKSTEPSWHILEWAITING_H

#include "module/PlayerTestHelpers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "Zul.h"

namespace kelotest {

// While the thread that made it waits on the clock, another thread steps the
// clock, as time would pass. For fixtures whose own steps can fire a handler
// that waits on the clock: a download stopped from the test's thread (the
// stop button, the free-space check the test's timer step fires, the page's
// stop of every download) makes its clip's thumbnail and waits up to a
// second for the clip's first picture, which only a moving clock shows. The
// test's thread is the one that moves the clock, so without this it would
// wait on itself. Made and destroyed on the same thread.
class ClockStepsWhileWaiting : public ZUL_ClockWaitObserver {
public:
    ClockStepsWhileWaiting() : m_stepper([this] { Run(); }) { ZUL_Clock_SetThreadObserver(this); }
    ~ClockStepsWhileWaiting() {
        ZUL_Clock_SetThreadObserver(nullptr);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_end = true;
        }
        m_changed.notify_all();
        m_stepper.join();
    }
    ClockStepsWhileWaiting(const ClockStepsWhileWaiting&) = delete;
    ClockStepsWhileWaiting& operator=(const ClockStepsWhileWaiting&) = delete;

    void ClockWaitBegins(uint64_t /*deadline*/) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waiting = true;
        }
        m_changed.notify_all();
    }
    void ClockWaitEnded() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waiting = false;
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_end || m_waiting; });
            if (m_end) {
                return;
            }
            lock.unlock();
            StepClock(40);
            YieldToWorkers([this] {
                std::lock_guard<std::mutex> look(m_mutex);
                return !m_waiting || m_end;
            });
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_waiting = false;
    bool m_end = false;
    std::thread m_stepper;
};

}  // namespace kelotest

#endif
