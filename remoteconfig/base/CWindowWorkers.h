#ifndef YK_CONFIG_BASE_CWINDOWWORKERS_H
#define YK_CONFIG_BASE_CWINDOWWORKERS_H

#include <vector>

namespace YKConfig {

// Something of a window's pages that works on a thread of its own: the
// window stops it when it closes.
class IWindowWorker {
public:
    // Ends the work after the call in progress and waits for it, telling
    // the page nothing more: the window is gone from the operator's view.
    virtual void StopWithWindow() = 0;

protected:
    ~IWindowWorker() = default;
};

// The workers of one window's pages, kept by the window's hub. A closed
// window hides and may live on (reused, or until the host deletes it), so
// its pages' threads would read on for nobody; the close stops them all.
// GUI thread only.
class CWindowWorkers {
public:
    // A worker joins the roster of the hub it works through and leaves it
    // as it goes; one that outlives the roster holds only the weak handle.
    void Add(IWindowWorker* worker);
    void Remove(IWindowWorker* worker);
    // Stops and joins every worker on the roster; they stay on it, for
    // whatever the window does when it is shown again.
    void StopAll();

private:
    std::vector<IWindowWorker*> m_workers;
};

}  // namespace YKConfig

#endif
