#ifndef KELOSIM_CSIMDISPATCHER_H
#define KELOSIM_CSIMDISPATCHER_H

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kelomedia {
class IWorkerActivity;
}

namespace kelosim {

// The SDK's callback thread: runs queued deliveries one after the other,
// each tied to the login it concerns (-1 for none), so that ending a login
// or a callback can drop what is queued for it and wait for what runs.
class CSimDispatcher {
public:
    CSimDispatcher() = default;
    CSimDispatcher(const CSimDispatcher&) = delete;
    CSimDispatcher& operator=(const CSimDispatcher&) = delete;

    void Start();
    // Drops the queue and joins the thread (from the thread itself it only
    // lets it end after the running delivery).
    void Stop();
    // False (and nothing queued) while the thread is not running.
    bool Post(int32_t login, std::function<void()> delivery);
    // Drops the deliveries queued for the login and waits for its running one.
    void ForgetLogin(int32_t login);
    // Waits until no delivery runs; returns at once on the thread itself.
    void WaitIdle();
    bool OnDispatcherThread();

private:
    struct SDelivery {
        int32_t login;
        std::function<void()> run;
    };

    void Run(uint64_t generation, std::shared_ptr<kelomedia::IWorkerActivity> activity);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<SDelivery> m_queue;
    bool m_running = false;
    bool m_busy = false;
    int32_t m_busyLogin = -1;
    uint64_t m_generation = 0;
    std::thread m_thread;
    std::thread::id m_threadId;
    std::shared_ptr<kelomedia::IWorkerActivity> m_activity;  // of the running thread
};

}  // namespace kelosim

#endif
