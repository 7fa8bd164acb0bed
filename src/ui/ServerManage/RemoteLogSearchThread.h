#ifndef KELO_UI_REMOTELOGSEARCHTHREAD_H
#define KELO_UI_REMOTELOGSEARCHTHREAD_H

#include <QByteArray>
#include <QList>
#include "Public/Base/CCountedThread.h"

#include <ctime>
#include <vector>

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"

// Reads the log searches a storage server's configuration dialog opened for
// one query (the ordinary one and the one of S.M.A.R.T. information, which
// the server keeps apart), merges them in time order and hands them to the
// dialog as table rows, 50 a page (see CRowPageHandshake for the handshake
// and who owns the rows). One object serves every query of the dialog's
// life; a new query starts only while it is idle.
class RemoteLogSearchThread : public CCountedThread {
    Q_OBJECT

public:
    // What a row needs of one log record. A record is 12 KB, nearly all of
    // it description space; a long log kept whole would hold hundreds of
    // megabytes while it is sorted.
    struct SLogEntry {
        NET_DVR_TIME time{};
        time_t seconds = 0;  // the sort key
        int major = 0;
        int minor = 0;
        char netUser[17] = {};
        char panelUser[17] = {};
        char host[17] = {};
        DWORD channel = 0;
        QByteArray description;

        static SLogEntry FromRecord(const NET_DVR_LOG_V30& record);
    };

    RemoteLogSearchThread();
    // Stops the search and waits for it.
    ~RemoteLogSearchThread() override;

    // The query: login, ordinary and S.M.A.R.T. handles (-1 when that search
    // could not be opened), select mode, major and minor type, time span.
    void SetQueryInfo(int login, int handle, int smartHandle, int mode, int major, int minor, NET_DVR_TIME* start,
                      NET_DVR_TIME* stop);
    // Clears the stop request and starts; nothing while a query runs.
    void StartThread();
    void StartNow();
    // Ends collecting at the next poll (the searches are still closed) and
    // paging at the next check; the caller then waits for the thread.
    void stop();

    bool IsOnlySmartInfo() const;
    bool IsNeedSmartInfo() const;
    // Drains one search into `entries` and closes it; a negative handle is
    // neither read nor closed.
    void GetLogInfo(std::vector<SLogEntry>& entries, int handle);
    QList<CTreeViewItem*> BuildRows(const std::vector<SLogEntry>& entries, int begin, int end) const;

signals:
    void SetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void SetLogInfoNullToView();

protected:
    void run() override;

private:
    qKelo7310::CRowPageHandshake m_handshake;
    int m_login = -1;
    int m_handle = -1;
    int m_smartHandle = -1;
    int m_mode = -1;
    int m_major = 0;
    int m_minor = 0;
    NET_DVR_TIME m_start{};
    NET_DVR_TIME m_stop{};
};

#endif
