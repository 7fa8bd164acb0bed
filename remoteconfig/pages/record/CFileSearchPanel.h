#ifndef YK_CONFIG_PAGES_RECORD_CFILESEARCHPANEL_H
#define YK_CONFIG_PAGES_RECORD_CFILESEARCHPANEL_H

#include <functional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CWindowWorkerSeat.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CHeldRowPages.h"
#include "Public/Table/CRowPageEvent.h"
#include "record/FilePageRules.h"
#include "record/FileSearchSteps.h"

class QDateTimeEdit;
class QWidget;

namespace YKConfig {

class CTableView;

// One half of a files page (the record files or the pictures of the device
// window's files page, the record file search, the snapshot search): its
// time range, its result table, and a search's run from Search to its end
// under the progress dialog. The page starts its worker and keeps its own
// texts, in its own translation context; the panel does what every one of
// them does alike.
class CFileSearchPanel {
public:
    // What the panel asks of its page: the progress the dialog follows and
    // how a progress dialog is tied to it (its cancel runs the given step).
    struct SHost {
        std::function<void(ProgressInfo)> progressChanged;
        std::function<void(CProgress&, std::function<void()> cancel)> follow;
    };
    // The host of a page whose own signal `changed` the dialog follows.
    template <class Page>
    static SHost HostOf(Page* page, void (Page::*changed)(ProgressInfo)) {
        return {[page, changed](ProgressInfo info) { (page->*changed)(info); },
                [page, changed](CProgress& progress, std::function<void()> cancel) {
                    FileSearchSteps::Follow(progress, page, changed, std::move(cancel));
                }};
    }
    // With `holdsRows` the delivered pages wait until they are worth a
    // layout (DeviceLogPageRules::ShowsHeldRows); without, each goes in as
    // it comes.
    // Over the page's context, which the page keeps.
    CFileSearchPanel(QWidget* page, const CPageContext& context, SHost host, bool holdsRows);
    // Over a context of its own, for a page that keeps none.
    CFileSearchPanel(QWidget* page, SHost host, bool holdsRows);
    CFileSearchPanel(const CFileSearchPanel&) = delete;
    CFileSearchPanel& operator=(const CFileSearchPanel&) = delete;

    // Today by the settable clock, in local time.
    static QDate Today();
    // Seconds count: a span ends at 23:59:59.
    static void LayTimes(QDateTimeEdit* start, QDateTimeEdit* stop);
    // Today from midnight to its last second.
    static void ResetTimes(QDateTimeEdit* start, QDateTimeEdit* stop);

    // The result table: its header, the tick column and the widths.
    void Attach(CTableView* table, const QStringList& labels, const std::vector<int>& widths);
    CTableView* Table() const { return m_table; }
    const CPageContext& Context() const { return *m_context; }
    // The page's hub and context, into the panel's own context.
    void SetHub(CDevConfigUnify* hub) { m_own.SetHub(hub); }
    void SetContext(const CPageContext& context) { m_own = context; }
    void Clear();

    // A Search pressed: the table empties; a reversed span is refused; with
    // no search running and a hub, `begin` hands the condition to the worker
    // and starts it (false: refused, and said so), and the progress dialog
    // runs until the search ends or `cancel` runs.
    template <class Worker>
    void Run(Worker& worker, const QDateTime& start, const QDateTime& stop, const std::function<bool()>& begin,
             std::function<void()> cancel) {
        Clear();
        if (FilePageRules::SpanRefused(start, stop)) {
            m_context->Inform(m_page, QObject::tr("The start time should be earlier than end time."));
            return;
        }
        if (worker.isRunning() || m_context->Hub() == nullptr) {
            return;
        }
        m_seat.Rearm();
        if (!begin()) {
            return;
        }
        // Made only once the search runs, and gone when it closes; the
        // worker's pages come as events, taken only once the dialog runs.
        CProgress progress(m_page);
        m_host.follow(progress, std::move(cancel));
        // The close of the page's window ends the search and the dialog:
        // what the worker had still queued for the page is dropped.
        m_seat.SetStop([&worker, &progress] {
            FileSearchSteps::Stop(worker);
            progress.reject();
        });
        m_seat.Join(m_context->Hub()->Workers());
        CModalSeam::ExecDialog(progress);
        // The last page may still be on its way to the page.
        m_seat.SetStop([&worker] { Close(worker); });
    }
    // The page's window closed during its last search: nothing more of it
    // is told.
    bool StoppedWithWindow() const { return m_seat.StoppedWithWindow(); }

    // A page the worker delivered. Joining the worker after the last page
    // lets a Search pressed right after the progress closes start at once.
    template <class Worker>
    void Take(const CRowPageEvent& rows, Worker& worker) {
        if (m_seat.StoppedWithWindow()) {
            // Taken and answered, so the rows are this panel's to free.
            m_held.Take(rows);
            worker.StartNow();
            m_held.Drop();
            return;
        }
        if (!m_holdsRows) {
            AddNow(rows);
            FileSearchSteps::Took(worker, rows.Delivered(), rows.Total());
            m_host.progressChanged(ProgressInfo{rows.Delivered(), rows.Total()});
            return;
        }
        // The view lays every row out again whenever rows go in: pages are
        // held until they are worth a layout, and the worker reads the next
        // page meanwhile.
        m_held.Take(rows);
        const bool lastPage = FileSearchSteps::Took(worker, rows.Delivered(), rows.Total());
        if (HeldRowsDue(lastPage || !worker.isRunning())) {
            ShowHeld();
        }
    }

    // A search that ended without rows, told as the worker's last act;
    // `text` (when any) says so. False when the window closed meanwhile:
    // the page tells nothing either.
    template <class Worker>
    bool Ended(Worker& worker, const QString& text) {
        m_host.progressChanged(FileSearchSteps::Ended(worker));
        if (m_seat.StoppedWithWindow()) {
            return false;
        }
        if (!text.isEmpty()) {
            m_context->Inform(m_page, text);
        }
        return true;
    }

    // A search the device refused for the login's rights: the SDK's error
    // becomes the library's, for the page to name; false as for Ended.
    template <class Worker>
    bool Refused(Worker& worker) {
        m_host.progressChanged(FileSearchSteps::Ended(worker));
        if (m_seat.StoppedWithWindow()) {
            return false;
        }
        m_context->TakeSdkError();
        return true;
    }

    // A cancelled search: the worker ends; what it delivered stays.
    template <class Worker>
    void Cancel(Worker& worker) {
        FileSearchSteps::Stop(worker);
        ShowHeld();
    }

    // The page closes: a running search is stopped and joined.
    template <class Worker>
    static void Close(Worker& worker) {
        if (worker.isRunning()) {
            FileSearchSteps::Stop(worker);
        }
    }

private:
    void AddNow(const CRowPageEvent& rows);
    bool HeldRowsDue(bool searchEnded) const;
    void ShowHeld();

    QWidget* m_page;
    CPageContext m_own;
    const CPageContext* m_context;
    SHost m_host;
    bool m_holdsRows;
    CTableView* m_table = nullptr;
    CHeldRowPages m_held;
    // The search's place on its window's roster; it stops the page's
    // worker, which outlives the panel.
    CWindowWorkerSeat m_seat;
};

}  // namespace YKConfig

#endif
