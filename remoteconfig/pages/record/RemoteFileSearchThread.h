#ifndef YK_CONFIG_PAGES_RECORD_REMOTEFILESEARCHTHREAD_H
#define YK_CONFIG_PAGES_RECORD_REMOTEFILESEARCHTHREAD_H

#include <QList>
#include "Public/Base/CCountedThread.h"

#include <atomic>
#include <vector>

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "RemoteBackUpOperator.h"
#include "record/RecordSearchRows.h"

namespace YKConfig {

// Drains a record file search that a view opened on the device through the
// window's remote-backup operation, closes it, and hands the files to the
// view as table rows, 50 a page, in the device's order, each page waiting for
// the view's StartNow() (see CRowPageHandshake for the handshake and who owns
// the rows). It touches no widget: the record search page and the window's
// files page drive it alike. One object serves every search of its view's
// life; a new search opens only while it is idle.
class RemoteFileSearchThread : public CCountedThread {
    Q_OBJECT

public:
    enum Column {
        ColumnNumber,
        ColumnName,
        ColumnSize,
        ColumnStart,
        ColumnStop,
        ColumnLock,
        ColumnUnused,
        // Outside the shown columns: the whole found record, for a backup.
        ColumnRecord,
    };
    static constexpr int kPageRows = 50;

    RemoteFileSearchThread();
    // Stops the search and waits for it; a page the view never answered goes
    // with it.
    ~RemoteFileSearchThread() override;

    // Opens the search of `condition` on the device: 1 with the search
    // kept for the next run; 0 when the thread runs or there is no
    // operation (nothing touched), or when the device refuses, its error
    // then recorded as the calling thread's last error.
    int SetFileInfo(RemoteBackUpOperator* operation, tagNET_DVR_FILECOND_V40& condition);
    // Nonzero: every row carries an unchecked check box for a backup.
    void SetSupportRemoteBackup(int support);
    // Starts the run with the caller's priority; nothing while it runs.
    void StartThread();
    // The view has shown the page it was handed: the next one may come.
    void StartNow();
    // Ends reading before the next device call (the search is still
    // closed) and paging at once, without another signal.
    void stop();

    // The row of one found record, numbered `number`.
    static CTreeViewItem* BuildRow(const NET_DVR_FINDDATA_V40& record, int number, bool checkBox);

signals:
    void SetFileInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void SetFileInfoNullToView();
    void SetFileInfoNoRightToView();
    // The device refused the first read of an open search: the SDK's
    // reason, met on the search thread. Nothing else follows; a view that
    // does not take it hears SetFileInfoNullToView instead.
    void SetFileInfoFailedToView(int error);

protected:
    void run() override;

private:
    CRowPageHandshake m_handshake{kPageRows};
    int m_handle = -1;
    // The SDK's reason for the last refused open. The library's last error
    // is the calling thread's, so the worker could not read the view's.
    int m_openError = 0;
    std::atomic<int> m_remoteBackup{1};
    RemoteBackUpOperator* m_operation = nullptr;  // not owned: the hub's
};

}  // namespace YKConfig

#endif
