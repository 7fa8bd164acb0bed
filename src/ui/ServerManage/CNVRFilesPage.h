#ifndef KELO_UI_CNVRFILESPAGE_H
#define KELO_UI_CNVRFILESPAGE_H

#include <QList>
#include <QModelIndex>
#include <QObject>

#include <memory>

#include "Public/Dialog/ProgressInfo.h"

class CNVRConfigNotices;
class CNVRConfigSession;
class CRowPageEvent;
class CTreeViewItem;
class RemoteFileSearchThread;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}

// The record files page: a search of one channel's recordings over a time
// span, run by a worker thread under a progress dialog, and a play window
// for the file clicked. The worker's pages of rows reach the page through
// the window (RowsFound, posted back as events, TakeRows), so the window
// stays the one place the rows arrive; the progress the window tells comes
// back through Progress.
class CNVRFilesPage : public QObject {
    Q_OBJECT

public:
    CNVRFilesPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                  QWidget* window);
    ~CNVRFilesPage() override;

    RemoteFileSearchThread& Thread() { return *m_thread; }

    void Visit();
    void Show();
    void Query();
    void Cancel();
    void Play(const QModelIndex& index);
    // A page of found files: into the table, scrolled to the end, and the
    // search told it may send the next; the progress to tell.
    ProgressInfo TakeRows(const CRowPageEvent& rows);
    // Told as the worker's last act: it has only to return.
    void WaitForSearch();
    void Stop();

signals:
    void RowsFound(QList<CTreeViewItem*> rows, int delivered, int total);
    void NothingFound();
    void Progress(ProgressInfo info);

private:
    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;
    std::unique_ptr<RemoteFileSearchThread> m_thread;
    QWidget* m_player = nullptr;
    // The channel number of the last search that ran; every play uses it.
    int m_lastChannel = -1;
};

#endif
