#ifndef YK_CONFIG_PAGES_RECORD_REMOTESNAPSHOTSEARCHTHREAD_H
#define YK_CONFIG_PAGES_RECORD_REMOTESNAPSHOTSEARCHTHREAD_H

#include <QList>
#include "Public/Base/CCountedThread.h"

#include <ctime>
#include <mutex>

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "RemoteBackUpOperator.h"
#include "record/RecordSearchRows.h"

namespace YKConfig {

// Runs a view's search for the pictures a device keeps (one channel, one
// picture type, one span) through the window's remote-backup operation, then
// hands the pictures to the view as table rows, 500 a page, each page waiting
// for the view's StartNow() (see CRowPageHandshake for the handshake and who
// owns the rows). It touches no widget: the picture search page and the
// window's files page drive it alike, reusing one object for every search.
class RemoteSnapshotSearchThread : public CCountedThread {
    Q_OBJECT

public:
    enum Column {
        ColumnNumber,
        ColumnName,
        ColumnTime,
        ColumnSize,
        // Outside the shown columns: the whole found record, for a backup or
        // an export.
        ColumnRecord = 6,
    };
    static constexpr int kPageRows = 500;
    // SignalSnapshotSearchException's codes.
    enum Exception {
        ExceptionNothingFound = 0,
        ExceptionSearchFailed = 2,
    };

    RemoteSnapshotSearchThread();
    // Stops the search and waits for it; a page the view never answered goes
    // with it.
    ~RemoteSnapshotSearchThread() override;

    // The next search: the operation, and the channel, the picture type and
    // the span of `condition` (its times read as local time, daylight saving
    // as the system has it); a card number in it is not searched for. Clears
    // an earlier stop, so a stop given once this was called is never lost.
    // Only while idle, before start().
    void SetSearchInfo(RemoteBackUpOperator* operation, tagNET_DVR_FIND_PICTURE_PARAM& condition);
    // The view has shown the page it was handed: the next one may come.
    void StartNow();
    // Ends a running device search (a failure, reported as such) or the
    // paging at once, without another signal.
    void stop();

    // The row of one found picture, numbered `number`.
    static CTreeViewItem* BuildRow(const NET_DVR_FIND_PICTURE& picture, int number);
    // A picture's time as local time, "0000-00-00 00:00:00" when it is no
    // time the system can convert.
    static QString PictureTimeText(const NET_DVR_TIME& time);

signals:
    void SignalSetSnapshotInfo(QList<CTreeViewItem*> rows, int delivered, int total);
    // ExceptionNothingFound or ExceptionSearchFailed; no page follows.
    void SignalSnapshotSearchException(int iExceptionType);

protected:
    void run() override;

private:
    CRowPageHandshake m_handshake{kPageRows};
    // Guards the operation, which stop() reaches from the view's thread
    // while the device search runs.
    std::mutex m_mutex;
    RemoteBackUpOperator* m_operation = nullptr;  // not owned: the hub's
    int m_channel = -1;
    time_t m_start = 0;
    time_t m_stop = 0;
    int m_pictureType = 255;
};

}  // namespace YKConfig

#endif
