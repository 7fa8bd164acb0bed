#ifndef KELO_UI_LOCALLOG_CLOGSEARCHTHREAD_H
#define KELO_UI_LOCALLOG_CLOGSEARCHTHREAD_H

#include <QIcon>
#include <QList>
#include "Public/Base/CCountedThread.h"

#include <unordered_map>
#include <vector>

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"

class CLogSearchData;

// Searches the local log store off the GUI thread and hands the result to
// the local log page as finished table rows, 500 at a time: after each chunk
// it waits until the page has taken it and called StartNow() (see
// CRowPageHandshake for the hand-over and who owns the rows). At most 10000
// rows, oldest first. One object serves every search of its page; a new
// search is set up only while it is idle.
//
// Row layout (eight columns, texts under the display role): number from 1,
// time, content, user, device, alarm detail (alarm searches) or channel
// name, the link cell, the notation. The link cell of an operation that
// recorded a clip or a snapshot is a button carrying the keys below.
class CLogSearchThread : public CCountedThread {
    Q_OBJECT

public:
    static constexpr int kChunkRows = 500;
    static constexpr unsigned kMaxRows = 10000;

    enum Column {
        ColumnID = 0,
        ColumnTime,
        ColumnContent,
        ColumnUser,
        ColumnServer,
        ColumnChannel,
        ColumnAction,
        ColumnNotation,
        ColumnCount
    };

    CLogSearchThread();
    // Stops the search and waits for it.
    ~CLogSearchThread() override;

    // Kind 0 alarm, 1 operation, 2 system (anything else searches nothing);
    // sub type, group and camera -1 for all; times in seconds, both ends
    // included.
    void SetLogInfo(unsigned logType, unsigned subType, std::vector<unsigned> users, unsigned groupLSH,
                    unsigned streamLSH, long start, long end);
    // False while a search runs; otherwise starts one and says whether it
    // was still running when the start returned.
    bool StartThread();
    // The page has taken a chunk.
    void StartNow();
    // Ends the search after the chunk being built, if any.
    void stop();

    // The rows of records [begin, end) of a search of `logType`.
    QList<CTreeViewItem*> BuildItems(const std::vector<CLogSearchData*>& rows, int begin, int end, int logType);

signals:
    // Rows of one chunk, rows delivered so far, rows of the whole search. An
    // empty search and a failed one send one empty chunk counted 1 of 1.
    void SetInfoToView(QList<CTreeViewItem*> items, int current, int total);

protected:
    void run() override;

private:
    void SendEmptyResult();
    // "yyyy-MM-dd hh:mm:ss" in local time. Qt reads the time zone anew for
    // every local conversion; a quarter hour without a zone change has one
    // offset, so that is read once per quarter hour of a run.
    QString LocalTimeText(qint64 seconds);

    qKelo7310::CRowPageHandshake m_handshake{kChunkRows};
    int m_nLogType = -1;
    unsigned m_nSubType = 0xFFFFFFFFu;
    std::vector<unsigned> m_vecUserLSH;
    unsigned m_uStreamLSH = 0xFFFFFFFFu;
    unsigned m_uGroupLSH = 0xFFFFFFFFu;
    long m_tStart = 0;
    long m_tEnd = 0;
    std::unordered_map<qint64, int> m_quarterOffsets;  // by quarter hour; the worker's
    // Made once on the GUI thread; rows share them.
    QIcon m_clipIcon;
    QIcon m_snapshotIcon;
};

#endif
