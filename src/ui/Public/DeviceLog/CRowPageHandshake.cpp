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
    // Rows are built outside the mutex: a page may take its time. The next
    // page is built while the receiver takes the one before, so the two
    // threads overlap instead of taking turns; it stays the worker's own
    // until it is handed, and a stop frees it unseen.
    Page page = build(0, std::min(total, m_pageRows));
    for (int begin = 0; begin < total;) {
        const int end = std::min(total, begin + m_pageRows);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_unanswered.push_back(page);
            hand(page, end, total);
        }
        Page next;
        if (end < total && !m_stop.load()) {
            next = build(end, std::min(total, end + m_pageRows));
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // This page is the newest: it is answered once none is left, so
            // an answer that came while the next page was being built is not
            // missed, and a wake that answers an older page, still queued at
            // the receiver from a stopped search, does not end the wait.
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
            qDeleteAll(next);
            return;
        }
        page = next;
        begin = end;
    }
}

}  // namespace KELO_GUI_NS
