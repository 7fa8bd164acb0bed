#ifndef YK_CONFIG_PAGES_DEVLOG_CLOGRESULTTABLE_H
#define YK_CONFIG_PAGES_DEVLOG_CLOGRESULTTABLE_H

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "CWindowWorkerSeat.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CHeldRowPages.h"
#include "Public/Table/CRowPageEvent.h"
#include "devlog/CRemoteLogWriteThread.h"
#include "devlog/DeviceLogPageRules.h"

class QEvent;
class QWidget;

namespace YKConfig {

class CDevConfigUnify;
class CTableView;

// The result table of a log page (the device log and the matrix log): its
// columns, the pages a search worker hands over, held until they are worth
// a layout, the end of a search that found nothing or was cancelled, and the
// export of the rows to an XML log file. The pages keep their own texts, in
// their own translation contexts, and hand them in.
class CLogResultTable {
public:
    // `progress` moves the page's progress dialog.
    explicit CLogResultTable(std::function<void(ProgressInfo)> progress);
    CLogResultTable(const CLogResultTable&) = delete;
    CLogResultTable& operator=(const CLogResultTable&) = delete;

    // The page's table, once its form is built.
    void Attach(CTableView* table);
    // The header labels, the column widths and the tick column.
    void Lay(const QStringList& labels);
    // An empty table, with nothing held.
    void Clear();
    bool IsEmpty() const;
    // Puts the held rows into the table, keeps the last in view and moves
    // the progress to the page they end with.
    void ShowHeld();
    void Drop() { m_held.Drop(); }

    // A page the worker handed over. The worker reads the next one while
    // this one is laid out; after the last it has only to return, and
    // waiting for it here lets a Search pressed right after the progress
    // closes start, instead of being taken for a search still running.
    template <class Worker>
    void Take(const CRowPageEvent& rows, Worker& worker) {
        m_held.Take(rows);
        if (m_seat.StoppedWithWindow()) {
            // Taken and answered, so the rows are this table's to free.
            worker.StartNow();
            m_held.Drop();
            return;
        }
        worker.StartNow();
        const bool lastPage = rows.Delivered() >= rows.Total();
        if (lastPage) {
            worker.wait();
        }
        if (DeviceLogPageRules::ShowsHeldRows(ShownRows(), m_held.Size(), lastPage || !worker.isRunning())) {
            ShowHeld();
        }
    }

    // Runs the started search under the progress dialog, which the page's
    // `progressChanged` moves and whose cancel goes to the page's `cancel`;
    // returns once the dialog closed. The close of the page's window ends
    // the search and the dialog: what the worker had still queued for the
    // page (rows, the end of the log, a failure) is dropped.
    template <class Page, class Worker>
    void RunSearch(Page* page, Worker& worker, void (Page::*progressChanged)(ProgressInfo), void (Page::*cancel)()) {
        CProgress progress(page);
        QObject::connect(page, progressChanged, &progress, QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
        QObject::connect(&progress, &CProgress::SignalCancel, page, cancel);
        JoinWindowOf(page->Context().Hub());
        m_seat.Rearm();
        m_seat.SetStop([&worker, &progress] {
            worker.stop();
            progress.reject();
            worker.wait();
        });
        worker.start(QThread::InheritPriority);
        CModalSeam::ExecDialog(progress);
        // The last page may still be on its way to the page.
        m_seat.SetStop([&worker] {
            worker.stop();
            worker.wait();
        });
    }
    // The page's window closed during its last search: the page tells
    // nothing of how it ended.
    bool StoppedWithWindow() const { return m_seat.StoppedWithWindow(); }

    // The page's own row event among the events it is sent: both log pages'
    // rows come under one event number, so the class tells them apart. False
    // for any other event, which the page passes on.
    template <class Event, class Worker>
    bool TakeEvent(QEvent* event, Worker& worker) {
        auto* rows = event->type() == Event::kType ? dynamic_cast<Event*>(event) : nullptr;
        if (rows == nullptr) {
            return false;
        }
        Take(*rows, worker);
        return true;
    }

    // A search that found nothing, told as the worker's last act.
    template <class Worker>
    void NothingFound(Worker& worker) {
        worker.wait();
        m_progress(ProgressInfo{1, 1});
    }

    // A cancelled search: the worker ends and what it delivered stays.
    template <class Worker>
    void Cancel(Worker& worker) {
        worker.stop();
        worker.wait();
        ShowHeld();
    }

    // The backup dialog over a table with rows, its chosen path to the
    // page's `accepted`; false, and nothing asked, while the table is empty.
    template <class Page>
    bool OfferBackup(Page* page, void (Page::*accepted)(const QString&)) const {
        if (IsEmpty()) {
            return false;
        }
        AskBackupPath(page, accepted);
        return true;
    }

    // The backup dialog, whose chosen path goes to the page's `accepted`.
    template <class Page>
    static void AskBackupPath(Page* page, void (Page::*accepted)(const QString&)) {
        CLogBackup backup(page);
        QObject::connect(&backup, &CLogBackup::SignalAccepted, page, accepted);
        CModalSeam::ExecDialog(backup);
    }

    // Writes the rows to the chosen file (".xml" added where missing) under
    // a busy dialog that the page's `stopChase` closes; the writer's result
    // goes to the page's `over`.
    template <class Page>
    void Export(Page* page, const QString& chosen, const QString& writingText, void (Page::*stopChase)(),
                void (Page::*over)(int)) {
        if (chosen.isEmpty()) {
            return;
        }
        ChaseDialog busy(page, QStringLiteral(":/images/Loading.gif"), writingText, false);
        QObject::connect(page, stopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
        CRemoteLogWriteThread writer;
        writer.m_strFilePath = DeviceLogPageRules::ExportFileName(chosen);
        writer.m_pModel = Model();
        QObject::connect(&writer, &CRemoteLogWriteThread::SendWriteOver, page, over);
        writer.start(QThread::InheritPriority);
        CModalSeam::ExecDialog(busy);
    }

private:
    int ShownRows() const;
    QAbstractItemModel* Model() const;

    void JoinWindowOf(CDevConfigUnify* hub);

    CTableView* m_table = nullptr;
    std::function<void(ProgressInfo)> m_progress;
    CHeldRowPages m_held;
    // The search's place on its window's roster; it stops the page's
    // worker, which outlives the table.
    CWindowWorkerSeat m_seat;
};

}  // namespace YKConfig

#endif
