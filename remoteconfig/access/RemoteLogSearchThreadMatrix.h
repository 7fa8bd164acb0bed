#ifndef YK_CONFIG_ACCESS_REMOTELOGSEARCHTHREADMATRIX_H
#define YK_CONFIG_ACCESS_REMOTELOGSEARCHTHREADMATRIX_H

#include <QByteArray>
#include <QList>

#include <memory>
#include <vector>

#include "CReaderFailures.h"
#include "Public/Base/CCountedThread.h"
#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"

namespace YKConfig {

// Reads a matrix's log through the matrix log search and hands the log
// page the entries as table rows, 50 a page, each page waiting for the
// page's StartNow() (see CRowPageHandshake for the handshake and who owns
// the rows). Owned by the matrix device model, which never starts it; its
// destruction stops it and waits for it, so the model can go at process
// exit with a search running. One object serves any number of searches one
// after another; a new one starts only while it is idle.
class RemoteLogSearchThreadMatrix : public CCountedThread {
    Q_OBJECT

public:
    // What a row needs of one entry. An entry is 12 KB, nearly all of it
    // description space; a long log kept whole would hold gigabytes.
    struct SMatrixLogEntry {
        NET_DVR_TIME time{};
        DWORD major = 0;
        DWORD minor = 0;
        int channel = 0;  // the number the channel column shows
        QByteArray localOperator;
        QByteArray remoteOperator;
        QByteArray address;
        QByteArray description;

        static SMatrixLogEntry FromRecord(const NET_DVR_LOG_MATRIX& record);
    };

    RemoteLogSearchThreadMatrix();
    // Stops the search and waits for it; a page the receiver never answered
    // goes with it.
    ~RemoteLogSearchThreadMatrix() override;

    // The find handle of a search the owner opened. Clears an earlier stop
    // request, so a stop given once this has been called is never lost.
    // Only while idle.
    void SetLogInfo(int findHandle);
    // Opens the search itself with exactly these arguments and keeps the
    // handle unchecked: a search that did not open ends with no record.
    void SetLogInfo(int userId, int selectMode, unsigned int majorType, unsigned int minorType,
                    tagVEDIOPLATLOG* condition, NET_DVR_TIME* start, NET_DVR_TIME* stop);
    // The page has shown the rows it was handed: the next page may come.
    void StartNow();
    // Ends the search after the current fetch (the search is still closed)
    // and the delivery at once; does not wait.
    void stop();
    // When the last search ended on a failed fetch rather than at the end
    // of the log, the error that fetch left on the worker becomes the
    // calling thread's last error; false otherwise. A search that failed
    // with nothing found is no empty log.
    bool AdoptFailure() const { return m_failures.Adopt(0); }

    // One fetch of the search: 1000 with the entry appended, 1002 after the
    // poll pause, -1 when the search is over (whatever the reason).
    int SearchLogMatrix(std::vector<SMatrixLogEntry>& entries);
    // Appends the rows of entries [first, first + 50) to `rows`, numbering
    // them from `rowNumber` on. No entries: the empty log is announced and
    // false returned.
    bool InsertMatrixLog(int first, int& rowNumber, const std::vector<SMatrixLogEntry>& entries,
                         QList<CTreeViewItem*>& rows);

signals:
    void SetLogInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void SetLogInfoNullToView();

protected:
    void run() override;

private:
    // m_bStopSearch and m_bStopDelivery are its one stop flag, m_mutex its
    // lock: a stop ends the search after the current fetch and the delivery
    // at once, as two flags set together would.
    CRowPageHandshake m_handshake;
    int m_lFindHandle = -1;
    // The one record every fetch of the worker fills, made on its first
    // fetch: a fresh 12 KB for each of thousands of entries costs more than
    // the fetch itself.
    std::unique_ptr<NET_DVR_LOG_MATRIX> m_record;
    CReaderFailures m_failures;
};

}  // namespace YKConfig

#endif
