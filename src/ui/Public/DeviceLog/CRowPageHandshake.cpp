#include "Public/DeviceLog/CRowPageHandshake.h"

#include <algorithm>

#include "ZulWorkers.h"

namespace KELO_GUI_NS {

CRowPageHandshake::~CRowPageHandshake() {
    for (const Page& page : m_unanswered) {
        qDeleteAll(page);
    }
}

void CRowPageHandshake::Arm() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop.store(false);
}

void CRowPageHandshake::Stop() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop.store(true);
    MarkWaiterBusy();
    m_wake.notify_all();
}

void CRowPageHandshake::StartNow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_unanswered.empty()) {
        m_unanswered.pop_front();
    }
    MarkWaiterBusy();
    m_wake.notify_one();
}

void CRowPageHandshake::MarkWaiterBusy() {
    if (m_waiter != nullptr) {
        m_waiter->Busy();
    }
}

void CRowPageHandshake::Deliver(int total, const BuildFn& build, const HandFn& hand) {
    for (int begin = 0; begin < total;) {
        const int end = std::min(total, begin + m_pageRows);
        // Rows are built outside the mutex: the page may take its time.
        Page page = build(begin, end);
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_unanswered.push_back(page);
            hand(page, end, total);
            // This page is the newest: it is answered once none is left. A
            // wake that answers an older page, still queued at the receiver
            // from a stopped search, does not end the wait.
            // Waiting for the page, not for the clock: the worker rests, and
            // the page's answer marks it busy before it wakes.
            m_waiter = ZUL_Worker_Current();
            while (!m_stop.load() && !m_unanswered.empty()) {
                if (m_waiter != nullptr) {
                    m_waiter->Park(ZUL_NO_DEADLINE);
                }
                m_wake.wait(lock);
            }
            MarkWaiterBusy();
            m_waiter = nullptr;
        }
        if (m_stop.load()) {
            return;
        }
        begin = end;
    }
}

}  // namespace KELO_GUI_NS
