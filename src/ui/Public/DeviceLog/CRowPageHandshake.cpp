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

bool CRowPageHandshake::AllAnswered() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unanswered.empty();
}

void CRowPageHandshake::Deliver(int total, const BuildFn& build, const HandFn& hand) {
    // Rows are built outside the mutex: a page may take its time. While the
    // receiver takes one page the worker builds the pages after it, until
    // the answer comes: a receiver that takes long over a page (a table
    // laying out all its rows) then finds the next page ready at once
    // instead of waiting for it to be built, and the two threads overlap
    // instead of taking turns. Pages built ahead stay the worker's own
    // until they are handed, and a stop frees them unseen.
    std::deque<Page> ahead;
    int built = 0;
    const auto buildNext = [&] {
        const int end = std::min(total, built + m_pageRows);
        ahead.push_back(build(built, end));
        built = end;
    };
    const auto freeAhead = [&] {
        for (const Page& page : ahead) {
            qDeleteAll(page);
        }
    };
    buildNext();
    for (int handed = 0; handed < total;) {
        const Page page = ahead.front();
        ahead.pop_front();
        handed = std::min(total, handed + m_pageRows);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_unanswered.push_back(page);
            hand(page, handed, total);
        }
        // One page is always ready before the wait; more while no answer
        // has come.
        while (built < total && !m_stop.load() && (ahead.empty() || !AllAnswered())) {
            buildNext();
        }
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // This page is the newest: it is answered once none is left, so
            // an answer that came while the next pages were being built is
            // not missed, and a wake that answers an older page, still
            // queued at the receiver from a stopped search, does not end the
            // wait. Waiting for the page, not for the clock: the worker
            // rests, and the page's answer marks it busy before it wakes.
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
            freeAhead();
            return;
        }
    }
}

}  // namespace KELO_GUI_NS
