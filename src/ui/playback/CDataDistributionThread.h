#ifndef KELO_UI_PLAYBACK_CDATADISTRIBUTIONTHREAD_H
#define KELO_UI_PLAYBACK_CDATADISTRIBUTIONTHREAD_H

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <vector>

#include "Public/Base/CCountedThread.h"

class QStandardItem;

namespace Kelo7310 {
class CPlaybackFile;
}

// Builds the rows of a download dialog's file table on a worker, one row
// at a time, while the GUI thread runs a modal progress dialog.
//
// Hand-over: the worker holds the mutex while it sends a row and waits on
// the condition (which releases the mutex) until the GUI thread has
// appended the row and called OnStartNow, which takes the mutex before it
// wakes the worker. So no wake-up is lost and at most one row is in
// transit. The row's items are made on the worker and owned by the model
// once appended. The files are not owned and must outlive the thread.
class CDataDistributionThread : public CCountedThread {
    Q_OBJECT

public:
    CDataDistributionThread(const std::vector<Kelo7310::CPlaybackFile*>& files, QObject* parent);
    // Stops, then waits for the worker however long it takes.
    ~CDataDistributionThread() override;

    // Nothing while the worker runs.
    void StartThread();
    // The worker no longer waits for each row to be taken; it still sends
    // every row.
    void StopThread();

    // The five cells of one file's row: number with an unticked box and the
    // size in role 144, begin, end, size text, and "Wait".
    static QList<QStandardItem*> MakeRow(int row, const Kelo7310::CPlaybackFile* file);

signals:
    void SignalSendItems(const QList<QStandardItem*>& items);
    void SignalProgressChanged(int index, int count);
    void SendFinished();

public slots:
    void OnStartNow();

protected:
    void run() override;

private:
    QWaitCondition m_waitCondition;
    bool m_bStop = false;
    QMutex m_mutex;
    std::vector<Kelo7310::CPlaybackFile*> m_vecFiles;
};

#endif
