#ifndef YK_CONFIG_PAGEKIT_CBACKGROUNDREADER_H
#define YK_CONFIG_PAGEKIT_CBACKGROUNDREADER_H

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "CReaderFailures.h"
#include "ConfigWithDevThread.h"
#include "Zul.h"

namespace YKConfig {

class CDevConfigUnify;
class CPageContext;

// A page's reading of one record per channel on a ConfigWithDevThread:
// each fill on a thread of its own, its results handed to the page on the
// GUI thread. What a fill still had queued goes with it when the page
// starts another, drops or stops it, or when the window closed, so no row
// of an earlier fill lands among a later one's and a closed window reads
// nothing more. A failed channel comes with the device's error made the
// GUI thread's last error, so the page tells the reason the worker met; a
// worker's failure that met no error is told without one.
class CBackgroundReader {
    Q_DECLARE_TR_FUNCTIONS(CBackgroundReader)

public:
    // state 0 the channel was read into the hub's copy, 1 it failed.
    using Arrived = std::function<void(int state, int channel)>;
    // The end of the fill: 0 every channel read, 1 one failed at least.
    using Ended = std::function<void(ZUL_INT32 state)>;

    CBackgroundReader();
    // Stops a fill in progress and waits for it.
    ~CBackgroundReader();
    CBackgroundReader(const CBackgroundReader&) = delete;
    CBackgroundReader& operator=(const CBackgroundReader&) = delete;

    // Drops the fill before and reads the row `Accessor` of each channel,
    // each asked of the device again with `refresh`; false, with (0, 1)
    // recorded and nothing read, when no thread could be made.
    template <class Accessor>
    bool Read(CDevConfigUnify* hub, const QList<int>& channels, bool refresh, Arrived arrived, Ended ended) {
        ConfigWithDevThread* thread = Start(hub, std::move(arrived), std::move(ended));
        if (thread == nullptr) {
            return false;
        }
        if (refresh) {
            thread->RereadRecords<Accessor>(channels);
        } else {
            thread->ReadRecords<Accessor>(channels);
        }
        return true;
    }

    // Forgets the fill: its thread stopped and waited for.
    void Drop();
    // Ends the fill without waiting for its call in progress; the page
    // hears nothing more of it.
    void Stop();
    // The thread of the last fill; null before the first and after a drop.
    ConfigWithDevThread* Thread() const { return m_thread.get(); }

    // The page could not show the channel: the worker failed it, or the
    // page's own read of the hub's copy did. The first one's error, the
    // calling thread's last error now, is kept for the box that names them
    // all at the end; a worker's failure that recorded no error keeps none.
    void NoteUnread(int channel);
    // The channels noted since the fill began, in order.
    const std::vector<int>& Unread() const { return m_unread; }
    // `text` names the unread channels; shown with the first one's error,
    // or alone when that left no text.
    void TellUnread(const CPageContext& context, QWidget* page, const QString& text) const;

private:
    ConfigWithDevThread* Start(CDevConfigUnify* hub, Arrived arrived, Ended ended);

    // The context of the fills' connections, on the GUI thread.
    QObject m_receiver;
    // Whether the fill of the present thread is still wanted: what a fill
    // queued before it was dropped or stopped finds it false and goes. A
    // handle of its own per fill, so no late call of one names another's.
    std::shared_ptr<bool> m_wanted;
    std::unique_ptr<ConfigWithDevThread> m_thread;
    std::vector<int> m_unread;
    // The channels of the fill whose worker failed without an error.
    std::set<int> m_errorless;
    CReaderFailures m_firstUnread;
};

}  // namespace YKConfig

#endif
