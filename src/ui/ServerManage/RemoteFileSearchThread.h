#ifndef KELO_UI_REMOTEFILESEARCHTHREAD_H
#define KELO_UI_REMOTEFILESEARCHTHREAD_H

#include <QList>
#include <QMetaType>
#include "Public/Base/CCountedThread.h"

#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"

// A row's column 7 carries its whole record, for playing it back.
Q_DECLARE_METATYPE(NET_DVR_FINDDATA_V30)

// Drains a storage server's record-file search that the configuration
// dialog opened, closes it, and hands the found recordings to the dialog as
// table rows, 50 a page, in the server's order (see CRowPageHandshake for
// the page handshake and who owns the rows). One object serves every search
// of the dialog's life; a new search starts only while it is idle.
class RemoteFileSearchThread : public CCountedThread {
    Q_OBJECT

public:
    enum Column {
        ColumnNumber,
        ColumnName,
        ColumnSize,
        ColumnStart,
        ColumnStop,
        ColumnStatus,
        ColumnView,
        ColumnRecord,
    };

    RemoteFileSearchThread();
    // Stops the search and waits for it.
    ~RemoteFileSearchThread() override;

    // The search handle, -1 when the search could not be opened.
    void SetFileInfo(int handle);
    // With backup support the rows carry an unchecked check box.
    void SetSupportRemoteBackup(bool support);
    // Clears the stop request and starts; nothing while a search runs.
    void StartThread();
    void StartNow();
    // Ends collecting at the next poll and paging at the next check; the
    // caller then waits for the thread.
    void stop();

    // The rows of records [begin, end), numbered from begin + 1.
    QList<CTreeViewItem*> BuildRows(const std::vector<NET_DVR_FINDDATA_V30>& records, int begin, int end) const;

signals:
    void SetFileInfoToView(QList<CTreeViewItem*> rows, int delivered, int total);
    void SetFileInfoNullToView();

protected:
    void run() override;

private:
    qKelo7310::CRowPageHandshake m_handshake;
    int m_handle = -1;
    bool m_remoteBackup = true;
};

#endif
