/*
 * Runs posted callbacks one at a time on a worker thread, with the mutex released while a callback
 * runs. That lets a callback post more, end a login or even stop the dispatcher; calls that would
 * wait compare the thread id first, so that a callback does not wait for itself. Each start raises
 * a generation number, by which a thread left over from an earlier start knows it must end. Start
 * has to come before Post, which otherwise refuses the delivery.
 */
#include "CSimDispatcher.h"

#include <algorithm>

#include "CSimActivity.h"
#include "IWorkerActivity.h"
#include "WorkerThread.h"

namespace kelosim {

void CSimDispatcher::Start() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_running) {
        return;
    }
    m_running = true;
    // The thread gets this number and its own copy of the activity, because a later Start replaces
    // m_activity while an old thread may still be finishing.
    const uint64_t generation = ++m_generation;
    m_activity = CSimActivity::Instance().NewWorker(true, "SDK callback dispatcher");
    m_thread = kelomedia::StartWorkerThread(m_activity,
                                            [this, generation, activity = m_activity] { Run(generation, activity); });
    // Set under the lock that Run takes first, so no delivery runs before the id is known.
    m_threadId = m_thread.get_id();
}

void CSimDispatcher::Stop() {
    std::thread thread;
    bool fromInside = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running) {
            return;
        }
        m_running = false;
        m_queue.clear();
        fromInside = std::this_thread::get_id() == m_threadId;
        if (fromInside) {
            // The caller is the running delivery; nobody may wait for it.
            m_busy = false;
            m_busyLogin = -1;
        }
        // Moved out so that the join happens without the mutex, which the thread needs in order to
        // end.
        thread = std::move(m_thread);
        m_threadId = std::thread::id();
    }
    m_wake.notify_all();
    if (fromInside) {
        // A callback that cleans the SDK up: the thread ends once it returns.
        thread.detach();
    } else if (thread.joinable()) {
        thread.join();
    }
}

bool CSimDispatcher::Post(int32_t login, std::function<void()> delivery) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running) {
            return false;
        }
        m_queue.push_back(SDelivery{login, std::move(delivery)});
        m_activity->Busy();
    }
    m_wake.notify_one();
    return true;
}

void CSimDispatcher::ForgetLogin(int32_t login) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(), [login](const SDelivery& d) { return d.login == login; }),
        m_queue.end());
    if (std::this_thread::get_id() == m_threadId) {
        return;
    }
    // The running delivery of another login is not waited for.
    m_idle.wait(lock, [&] { return !(m_busy && m_busyLogin == login); });
}

void CSimDispatcher::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (std::this_thread::get_id() == m_threadId) {
        return;
    }
    m_idle.wait(lock, [&] { return !m_busy; });
}

bool CSimDispatcher::OnDispatcherThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::this_thread::get_id() == m_threadId;
}

void CSimDispatcher::Run(uint64_t generation, std::shared_ptr<kelomedia::IWorkerActivity> activity) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Stop() may run from inside a delivery and a new Start() may follow
    // before this thread gets the lock again; a stale generation just ends.
    while (true) {
        kelomedia::ParkedWaitUntil(activity.get(), m_wake, lock, kelomedia::IWorkerActivity::kNoDeadline,
                                   [&] { return !m_running || generation != m_generation || !m_queue.empty(); });
        if (!m_running || generation != m_generation) {
            activity->Park(kelomedia::IWorkerActivity::kNoDeadline);
            return;
        }
        SDelivery delivery = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        m_busyLogin = delivery.login;
        lock.unlock();
        delivery.run();
        lock.lock();
        // After a Stop and a Start from inside the delivery, the busy fields describe the new
        // thread's work, so a stale thread leaves them alone.
        if (generation == m_generation) {
            m_busy = false;
            m_busyLogin = -1;
            m_idle.notify_all();
        }
        if (!m_running || generation != m_generation) {
            activity->Park(kelomedia::IWorkerActivity::kNoDeadline);
            return;
        }
    }
}

}  // namespace kelosim
