#ifndef YK_CONFIG_PAGES_RECORD_FILESEARCHSTEPS_H
#define YK_CONFIG_PAGES_RECORD_FILESEARCHSTEPS_H

#include <functional>

#include <QObject>
#include <QString>

#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ProgressInfo.h"

class QAbstractItemModel;
class QRect;
class QWidget;

namespace YKConfig {

class CDevConfigUnify;

// What the record and picture searches of every files page do alike (the
// device window's files page, the record file and the snapshot search):
// the progress dialog of a running search, the stop on its cancel, the end
// of a search that found nothing, and the backup of the ticked rows. Each
// page keeps its own texts, in its own translation context, and hands
// them in.
class FileSearchSteps {
public:
    // The progress follows the page's signal; its cancel runs `cancel`.
    template <class Page>
    static void Follow(CProgress& progress, Page* page, void (Page::*changed)(ProgressInfo),
                       std::function<void()> cancel) {
        QObject::connect(page, changed, &progress, QOverload<ProgressInfo>::of(&CProgress::OnProgressChanged));
        QObject::connect(&progress, &CProgress::SignalCancel, page, std::move(cancel));
    }

    // A cancelled search: the worker is asked to stop and joined.
    template <class Worker>
    static void Stop(Worker& worker) {
        worker.stop();
        worker.wait();
    }

    // A search that ends without rows, told as the worker's last act: the
    // worker is joined and the progress is full.
    template <class Worker>
    static ProgressInfo Ended(Worker& worker) {
        worker.wait();
        return ProgressInfo{1, 1};
    }

    // A delivered page was taken: the worker reads the next one, and after
    // the last it has only to return, so it is joined. True for the last.
    template <class Worker>
    static bool Took(Worker& worker, int delivered, int total) {
        worker.StartNow();
        const bool last = delivered >= total;
        if (last) {
            worker.wait();
        }
        return last;
    }

    // The texts a backup shows, in the page's context.
    struct SBackupTexts {
        QString noneChosen;
        QString noMemory;
        QString title;
    };
    // The ticked record rows (or picture rows) of `model` to the remote
    // backup dialog, centred on `area`; what refuses them is told through
    // `inform`.
    static void BackupRecords(QWidget* parent, const QRect& area, const QAbstractItemModel& model, CDevConfigUnify* hub,
                              const SBackupTexts& texts, const std::function<void(const QString&)>& inform);
    static void BackupPictures(QWidget* parent, const QRect& area, const QAbstractItemModel& model,
                               CDevConfigUnify* hub, const SBackupTexts& texts,
                               const std::function<void(const QString&)>& inform);
};

}  // namespace YKConfig

#endif
