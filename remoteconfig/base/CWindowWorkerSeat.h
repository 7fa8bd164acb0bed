#ifndef YK_CONFIG_BASE_CWINDOWWORKERSEAT_H
#define YK_CONFIG_BASE_CWINDOWWORKERSEAT_H

#include <functional>
#include <memory>

#include "CWindowWorkers.h"

namespace YKConfig {

// A worker's place on its window's roster. The owner of a thread (the
// thread itself or the page or dialog that runs it) keeps one, gives it the
// way to stop and join the thread, and takes it to the roster of the hub
// it works through; the seat leaves the roster as it goes, and holds the
// roster weakly, so it may outlive the hub. Once the window closed, the
// owner asks StoppedWithWindow() before it tells the page anything the
// thread had still queued. GUI thread only.
class CWindowWorkerSeat : public IWindowWorker {
public:
    using StopFunction = std::function<void()>;

    explicit CWindowWorkerSeat(StopFunction stop = StopFunction());
    ~CWindowWorkerSeat();
    CWindowWorkerSeat(const CWindowWorkerSeat&) = delete;
    CWindowWorkerSeat& operator=(const CWindowWorkerSeat&) = delete;

    // Ends the thread's work after its call in progress and waits for it.
    void SetStop(StopFunction stop) { m_stop = std::move(stop); }
    // Takes the seat to `roster` (leaving any other); null only leaves.
    void Join(const std::shared_ptr<CWindowWorkers>& roster);
    void Leave();

    // New work begins: what the window's last close stopped lies behind it.
    void Rearm() { m_bStoppedWithWindow = false; }
    // The window closed since the last Rearm(): nothing more is told.
    bool StoppedWithWindow() const { return m_bStoppedWithWindow; }

    void StopWithWindow() override;

private:
    StopFunction m_stop;
    std::weak_ptr<CWindowWorkers> m_roster;
    bool m_bStoppedWithWindow = false;
};

}  // namespace YKConfig

#endif
