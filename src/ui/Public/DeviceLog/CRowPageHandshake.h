#ifndef KELO_UI_PUBLIC_DEVICELOG_CROWPAGEHANDSHAKE_H
#define KELO_UI_PUBLIC_DEVICELOG_CROWPAGEHANDSHAKE_H

#include "Public/GuiVariant.h"

#include <QList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "Public/Table/CTreeViewItem.h"

class ZUL_Worker;

namespace KELO_GUI_NS {

// How the search threads of the record, log and event pages hand their rows
// to a page on the GUI thread: 50 rows at a time unless the thread asks for
// other pages, each page emitted under the
// mutex and followed by a wait that only the page's StartNow() (or a stop)
// ends, so a wake can never come before the wait has begun.
//
// A page belongs to the receiver once it has answered it with StartNow();
// a page that no StartNow() followed (the receiver went away while it was
// still queued) is freed with the handshake, so closing a page in the
// middle of a search leaks no rows. Receivers therefore call StartNow()
// for every page they take, also after a stop.
class CRowPageHandshake {
public:
    static constexpr int kPageRows = 50;
    // The pause of a worker after each "still searching" answer.
    static constexpr unsigned kPollPauseMs = 5;

    using Page = QList<CTreeViewItem*>;
    // Builds the rows of records [begin, end).
    using BuildFn = std::function<Page(int begin, int end)>;
    // Emits one page with the rows delivered so far and the total.
    using HandFn = std::function<void(const Page& page, int delivered, int total)>;

    explicit CRowPageHandshake(int pageRows = kPageRows) : m_pageRows(pageRows) {}
    ~CRowPageHandshake();
    CRowPageHandshake(const CRowPageHandshake&) = delete;
    CRowPageHandshake& operator=(const CRowPageHandshake&) = delete;

    // Clears the stop flag. The caller does it before the worker starts, so
    // a stop given right after the start is never lost.
    void Arm();
    // Sets the stop flag and wakes a waiting worker.
    void Stop();
    // The receiver has taken the oldest page not yet answered; wakes the
    // worker for the next one.
    void StartNow();
    // Read by the worker between polls, without the mutex.
    bool Stopped() const { return m_stop.load(); }

    // Delivers `total` records (total > 0) in pages from the worker thread,
    // building the next pages while the receiver takes the one before (at
    // least one, more until its answer comes). A stop ends the delivery with
    // nothing more emitted: the pages built ahead are freed. The first page
    // is always emitted, without a wait after it when the stop came first.
    void Deliver(int total, const BuildFn& build, const HandFn& hand);

    int PageRows() const { return m_pageRows; }

private:
    // Under m_mutex.
    void MarkWaiterBusy();
    // Whether every emitted page has been answered; takes m_mutex.
    bool AllAnswered();

    const int m_pageRows;
    // Standard locks rather than Qt's: the race checker sees their ordering.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stop{false};
    // Emitted pages not yet answered, oldest first; guarded by m_mutex.
    std::deque<Page> m_unanswered;
    // The worker waiting for an answer, as the runtime's accounting knows it
    // (null when its thread is not counted); guarded by m_mutex.
    ZUL_Worker* m_waiter = nullptr;
};

}  // namespace KELO_GUI_NS

#endif
