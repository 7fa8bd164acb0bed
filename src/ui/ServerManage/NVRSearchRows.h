#ifndef KELO_UI_NVRSEARCHROWS_H
#define KELO_UI_NVRSEARCHROWS_H

#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CRowPageEvent.h"
#include "Public/Table/CTableView.h"

// How the storage server window's files and log pages take the rows their
// search thread finds and end the thread; the threads differ only in type.
namespace NVRSearchRows {

template <class Thread>
ProgressInfo Take(CTableView* table, Thread& thread, const CRowPageEvent& rows) {
    table->AddTopLevelItems(rows.GetKvp());
    table->scrollTo(table->model()->index(table->GetRowCount() - 1, 0));
    thread.StartNow();
    if (rows.Delivered() >= rows.Total()) {
        // The last page: the worker has only to return. Waiting for it here
        // lets a Search pressed right after the progress closes start,
        // instead of being taken for a search still running.
        thread.wait();
    }
    return ProgressInfo{rows.Delivered(), rows.Total()};
}

template <class Thread>
void Stop(Thread& thread) {
    if (thread.isRunning()) {
        thread.stop();
        thread.wait();
    }
}

}  // namespace NVRSearchRows

#endif
