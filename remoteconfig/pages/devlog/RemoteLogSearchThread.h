#ifndef YK_CONFIG_PAGES_DEVLOG_REMOTELOGSEARCHTHREAD_H
#define YK_CONFIG_PAGES_DEVLOG_REMOTELOGSEARCHTHREAD_H

#include <QByteArray>
#include <QList>
#include "Public/Base/CCountedThread.h"

#include <vector>

#include "DeviceLog.h"
#include "LogSearchConfig.h"
#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"

namespace YKConfig {

// Reads a device's log for one query of the device log page, through the
// window's log search operation, and hands the page the entries as table
// rows, 50 a page, each page waiting for the page's StartNow() (see
// CRowPageHandshake for the handshake and who owns the rows). One object
// serves every query of the page's life; a new query starts only while it is
// idle. Recorders and decoders keep their disks' S.M.A.R.T. records apart,
// so a query may need a second search; its rows come after the ordinary ones.
class RemoteLogSearchThread : public CCountedThread {
    Q_OBJECT

public:
    // What a row needs of one entry. An entry is 12 KB, nearly all of it
    // description space; a long log kept whole would hold gigabytes.
    struct SLogEntry {
        NET_DVR_TIME time{};
        int major = 0;
        int minor = 0;
        DWORD parameter = 0;  // kAlarmHostLogParameter for an alarm host's entry
        DWORD channel = 0;
        char netUser[33] = {};
        char panelUser[17] = {};
        char ipv4[17] = {};
        char ipv6[129] = {};
        QByteArray description;

        static SLogEntry FromRecord(const tagDEVICE_LOG& record);
    };

    RemoteLogSearchThread();
    // Stops the search and waits for it; a page the receiver never answered
    // goes with it.
    ~RemoteLogSearchThread() override;

    // The query of the next run and the operation that searches, whose
    // device kind it sets. The condition (a matrix board's) and the times
    // are copied; null leaves them out of the search. Clears an earlier stop
    // request, so a stop given once this has been called is never lost.
    // Only while idle.
    void SetQueryInfo(int queryMode, int majorType, int minorType, tagVEDIOPLATLOG* condition, NET_DVR_TIME* start,
                      NET_DVR_TIME* stop, LogSearchConfig* search, LogSearchConfig::LogDeviceType type);
    // Ends collecting at the next fetch (the search is still closed) and
    // paging at the next check, without another signal.
    void stop();
    // The page has shown the rows it was handed: the next page may come.
    void StartNow();

    bool IsOnlySmartInfo() const;
    bool IsNeedSmartInfo() const;
    // Drains one open search into `entries` and closes it; the close's
    // result. A negative handle is neither read nor closed: 0. A read the
    // device refused ends the list and is kept for the run to report.
    int GetLogInfo(std::vector<SLogEntry>& entries, int handle);
    QList<CTreeViewItem*> BuildRows(const std::vector<SLogEntry>& entries, int begin, int end) const;

signals:
    void SetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void SetLogInfoNullToView();
    // The search that carries the query could not be opened: the device's
    // reason (13: the user may not read the log). Nothing else follows.
    void SetLogInfoErrorToView(int error);

protected:
    void run() override;

private:
    // Opens the search that carries the query and drains it; false, with
    // the error signal emitted, when it does not open.
    bool CollectRequired(std::vector<SLogEntry>& entries, tagVEDIOPLATLOG* condition, int onlySmart);

    CRowPageHandshake m_handshake;
    int m_handle = -1;
    int m_smartHandle = -1;
    int m_queryMode = -1;
    int m_majorType = 0;
    int m_minorType = 0;
    NET_DVR_TIME m_start{};
    NET_DVR_TIME m_stop{};
    bool m_hasStart = false;
    bool m_hasStop = false;
    tagVEDIOPLATLOG m_condition{};
    bool m_hasCondition = false;
    // The SDK's reason for the first refused read of the run, 0 for none.
    int m_readError = 0;
    bool m_readFailed = false;
    LogSearchConfig* m_search = nullptr;  // not owned
};

}  // namespace YKConfig

#endif
