#ifndef KELO_UI_IMPORTVIEW_CLOADPICTHREAD_H
#define KELO_UI_IMPORTVIEW_CLOADPICTHREAD_H

#include <QList>
#include <QMutex>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/Base/CCountedThread.h"
#include "Public/CHandle.h"

// One camera whose thumbnail is to be taken afresh.
struct tagChannelSnapshot {
    Kelo7310::CHandle<Kelo7310::CDevice> hDevice;
    Kelo7310::CHandle<Kelo7310::CChannel> hChannel;
};

// Takes camera thumbnails from the devices, one at a time in the order they
// were asked for, off the GUI thread. The worker runs while it has requests,
// lingers one second on the program's clock after its queue empties (so a
// burst of requests does not start a thread per camera; a request that comes
// meanwhile is taken at once) and then ends; the next request starts it
// again. The GUI thread never waits for a picture: it looks for the
// channel's stored picture file itself.
class CLoadPicThread : public CCountedThread {
    Q_OBJECT

public:
    // How long the worker waits for more requests once its queue is empty.
    static constexpr unsigned int kLingerMs = 1000;

    explicit CLoadPicThread(QObject* parent = nullptr);
    // Stops the worker and waits for it before the queue goes.
    ~CLoadPicThread() override;

    // Queues one camera and makes sure a worker will take it. Always true.
    bool ApplyPicture(const Kelo7310::CHandle<Kelo7310::CDevice>& device,
                      const Kelo7310::CHandle<Kelo7310::CChannel>& channel);
    // Asks the worker to end after the capture under way; it no longer sits
    // out its linger. Requests still queued stay for the next start.
    void stop();
    // Set from the start of a run until the worker has decided to end.
    bool IsRunning() const { return m_bRunning.load(std::memory_order_acquire); }
    // Requests not yet taken by the worker.
    int PendingCount() const;

protected:
    void run() override;

private:
    // Takes the front request, false when the queue is empty.
    bool TakeRequest(tagChannelSnapshot& request);
    void Capture(const tagChannelSnapshot& request);
    // The linger; returns early when stop() is called or a request comes.
    void Linger();
    // Ends a linger early so that the worker looks at its flag and queue.
    void WakeWorker();

    mutable QMutex m_listLock;
    QMutex m_startLock;
    QList<tagChannelSnapshot> m_listRequests;
    std::atomic<bool> m_bRunning{false};
    // Wakes the linger on stop().
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCond;
};

#endif
