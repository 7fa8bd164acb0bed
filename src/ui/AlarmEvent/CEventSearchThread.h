#ifndef KELO_UI_ALARMEVENT_CEVENTSEARCHTHREAD_H
#define KELO_UI_ALARMEVENT_CEVENTSEARCHTHREAD_H

#include <QList>
#include <QString>
#include "Public/Base/CCountedThread.h"

#include <vector>

#include "InfoMgr/DeviceMgr/Device/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CHandle.h"
#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/TimeLine/CDateTimePair.h"

namespace Kelo7310 {
class CPlaybackEvent;
}  // namespace Kelo7310

// The event search page's worker: one run searches the page's event
// playback object for a camera's motion recordings or an alarm input's
// recordings, then hands them over 500 at a time (spans for the time line
// first, then the table rows), waiting after each batch, the last one too,
// until the page has taken it with StartNow(). SendWriteOver() ends every
// run except a failed search, which reports SignalSearchFail() and the
// error text instead.
//
// The page calls everything on the GUI thread and changes the search only
// while the thread is idle; the records stay the playback object's, which
// the page leaves alone while a run lasts.
class CEventSearchThread : public CCountedThread {
    Q_OBJECT

public:
    static constexpr int kBatchRows = 500;

    CEventSearchThread();
    // Stops a run and waits for it.
    ~CEventSearchThread() override;

    void SetPlaybackEvent(Kelo7310::CPlaybackEvent* event) { m_pPlaybackEvent = event; }
    void SetEventInfo(const Kelo7310::CHandle<Kelo7310::CChannel>& channel, long start, long end);
    void SetEventInfo(const Kelo7310::CHandle<Kelo7310::CAlarmIn>& alarmIn, long start, long end);
    // Nothing while a run lasts.
    void StartThread();
    // Returns at once; a search in progress is still finished first.
    void StopThread();
    // The page has taken the last batch.
    void StartNow();

    // The row of one recording: its local begin time and the search's type.
    static CTreeViewItem* BuildRow(const Kelo7310::CPlaybackFile* file, const QString& typeText);

signals:
    void SetTimeToView(QList<CDateTimePair> spans);
    void SetInfoToView(QList<CTreeViewItem*> rows, int end, int total);
    void SignalSearchFail();
    void SendSearchError(const QString& text);
    void SendWriteOver();

protected:
    void run() override;

private:
    Kelo7310::CHandle<Kelo7310::CChannel> m_hChannel;
    Kelo7310::CHandle<Kelo7310::CAlarmIn> m_hAlarmIn;
    long m_tStart = 0;
    long m_tEnd = 0;
    // The stop request and the wait after each batch, taken under one lock
    // so a wake cannot fall between a batch and its wait.
    qKelo7310::CRowPageHandshake m_handshake{kBatchRows};
    Kelo7310::CPlaybackEvent* m_pPlaybackEvent = nullptr;
    bool m_bByChannel = true;
};

#endif
