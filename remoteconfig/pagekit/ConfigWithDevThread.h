#ifndef YK_CONFIG_PAGEKIT_CONFIGWITHDEVTHREAD_H
#define YK_CONFIG_PAGEKIT_CONFIGWITHDEVTHREAD_H

#include <QList>

#include <atomic>

#include "CReaderFailures.h"
#include "CWindowWorkerSeat.h"
#include "Public/Base/CCountedThread.h"
#include "RecordSlot.h"
#include "Zul.h"

namespace YKConfig {

class CDevConfigUnify;

// Reads or writes one setting through a window's hub on a worker thread,
// channel after channel (or once for the whole device), so that a page's
// many blocking SDK calls never hold the GUI. One run at a time: a new
// request stops the run in progress (reported at once as
// ConfigWithDevByAll(2)) and waits for its SDK call to end. Requests, the
// stop and the destruction belong to the GUI thread; the run's signals come
// from the worker, in order. A failed step keeps the error the worker's
// call left, for the GUI thread to tell (AdoptFailureOf). The thread joins
// the roster of its hub's window, which stops it when the window closes.
// A run counts as a worker of the test clock's accounting.
class ConfigWithDevThread : public CCountedThread {
    Q_OBJECT

public:
    ConfigWithDevThread();
    // Stops a run and waits for it; emits nothing.
    ~ConfigWithDevThread() override;

    // The hub the runs work on; not owned. A run without one does nothing.
    void SetConfigUnify(CDevConfigUnify* hub);

    // Reads (writes) the per-channel setting `id` of each listed channel.
    void GetConfig(int id, const QList<int>& channels);
    void UpdateToDevice(int id, const QList<int>& channels);
    // Reads (writes) the whole-device setting `id`.
    void GetConfig(int id);
    void UpdateToDevice(int id);
    // Reads the per-channel record of the row `Accessor` of each listed
    // channel: the id comes from the row, as a slot's does.
    template <class Accessor>
    void ReadRecords(const QList<int>& channels) {
        GetConfig(CRecordSlot<Accessor>::ConfigId(), channels);
    }
    // The same, each record asked of the device again rather than served
    // from the hub's copy.
    template <class Accessor>
    void RereadRecords(const QList<int>& channels) {
        Request(ReadChannels, CRecordSlot<Accessor>::ConfigId(), channels, true);
    }

    // Stops the run in progress, if any, without waiting for it.
    void ExceptionStopByUser();

    // The window closed: a run in progress stops after its call and is
    // waited for, with no report at all, as on destruction.
    void StopWithWindow() { m_seat.StopWithWindow(); }
    // Since the last request the window closed: what the run still had
    // queued for the page is no longer wanted.
    bool StoppedWithWindow() const { return m_seat.StoppedWithWindow(); }

    // The error the failed step of the channel (-1: the whole-device step)
    // of the last request left on the worker becomes the calling thread's
    // last error, so that the GUI thread tells the device's reason and not
    // one of its own calls; false, and nothing changed, for a step that did
    // not fail. The last failed step's, for a run's end.
    bool AdoptFailureOf(int channel) const { return m_failures.Adopt(channel); }
    bool AdoptLastFailure() const { return m_failures.AdoptLast(); }

signals:
    // iState 0: the channel was read (written), 1: it failed.
    void ConfigWithDevByChannel(int iState, int iChannel);
    // The end of a run: 0 every step succeeded, 1 one failed at least, 2 the
    // run was stopped.
    void ConfigWithDevByAll(ZUL_INT32 iState);

protected:
    void run() override;

private:
    enum EMode { NoMode = -1, ReadChannels = 0, WriteChannels = 1, ReadDevice = 2, WriteDevice = 3 };

    void Request(EMode mode, int id, const QList<int>& channels, bool refresh = false);
    // Stops a run in progress and waits for it; reports nothing.
    void Halt();
    // Asks the run to stop; true when this call is the one that ends its
    // report (nothing else reported the run's end yet).
    bool AskStop();
    // One step through the hub; true when it succeeded.
    bool Step(int channel);

    int m_iMode = NoMode;
    int m_iConfigID = -1;
    QList<int> m_channels;
    CDevConfigUnify* m_pConfigUnify = nullptr;
    bool m_bRefresh = false;
    // On the roster of the hub's window, which may go first.
    CWindowWorkerSeat m_seat;
    CReaderFailures m_failures;
    // Set when a run is to stop; the run tests it before every step.
    std::atomic<bool> m_bStop{false};
    // Claimed by whichever reports a run's end first: the run itself or a
    // stop, so each run's end is reported exactly once.
    std::atomic<bool> m_bEndReported{false};
};

}  // namespace YKConfig

#endif
