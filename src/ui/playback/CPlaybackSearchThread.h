#ifndef KELO_UI_PLAYBACK_CPLAYBACKSEARCHTHREAD_H
#define KELO_UI_PLAYBACK_CPLAYBACKSEARCHTHREAD_H

#include <QFlags>
#include <QMutex>
#include <QList>
#include "Public/Base/CCountedThread.h"

#include <vector>

#include "Playback/CRemoteFindSmartFile.h"
#include "Public/TimeLine/CDateTimePair.h"

class CPlayBackWidgetPrivate;

namespace Kelo7310 {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kelo7310

// One search of the playback page on a worker: the record and tag files of
// a range of windows, or the smart-search hits of one window, stored per
// window in the page data with their time-line spans. It always ends with
// SendWriteOver(), after a stop too.
//
// Threads: the starter writes the search range into the page data, starts
// the thread and blocks in a modal busy dialog; the thread writes the
// windows' result maps without a lock and the GUI thread reads them only
// after SendWriteOver() has been delivered (queued) or the object is gone.
// The page's map of remote playbacks is not changed while a search runs.
// m_bRun, the stop request, is the only state shared beyond that.
class CPlaybackSearchThread : public CCountedThread {
    Q_OBJECT

public:
    enum SearchFileType {
        SearchSmart = 2,
        SearchAll = 8,
    };
    Q_DECLARE_FLAGS(SearchFileTypes, SearchFileType)

    using SmartArea =
        unsigned char[Kelo7310::CRemoteFindSmartFile::kGridRows][Kelo7310::CRemoteFindSmartFile::kGridColumns];

    CPlaybackSearchThread(CPlayBackWidgetPrivate* data, QFlags<SearchFileType> kinds);
    // Waits for run() to return, however long the device takes.
    ~CPlaybackSearchThread() override;

    void StartThread();
    // The area the smart search looks in: the window's drawn cell grid,
    // copied by the starter before StartThread().
    void SetSmartArea(const SmartArea& area);

    // The colour data of a found file's span by its kind (record, tag,
    // smart hit; others get none).
    static void ParseFiles(const Kelo7310::CPlaybackFile* file, CDateTimePair& span);
    static void ParseFile(bool withCard, int type, CDateTimePair& span);
    // The found files' spans, coloured by kind, as the timeline takes them.
    static QList<CDateTimePair> Spans(const std::vector<Kelo7310::CPlaybackFile*>& files);

signals:
    void SendWriteOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    void FindAllFiles();
    void FindSmartFiles();
    bool IsRunning();
    // The window's remote playback when it holds a camera, else null.
    Kelo7310::CPlaybackRemote* SearchedRemote(int window) const;

    CPlayBackWidgetPrivate* m_pWidgetPrivate;
    QFlags<SearchFileType> m_searchTypes;
    bool m_bRun = false;
    QMutex m_runMutex;
    SmartArea m_smartArea = {};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CPlaybackSearchThread::SearchFileTypes)

#endif
