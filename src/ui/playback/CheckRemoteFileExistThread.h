#ifndef KELO_UI_CHECKREMOTEFILEEXISTTHREAD_H
#define KELO_UI_CHECKREMOTEFILEEXISTTHREAD_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CBaseThread.h"
#include "Public/CHandle.h"
#include "Zul.h"

#include <QDate>
#include <QObject>

#include <vector>

namespace Kelo7310 {
class CPlaybackRemote;
}

// Finds, on a worker of its own, the days of a range on which a camera has
// recordings, for the marks of a calendar. A range already searched for the
// same camera is answered at once from what was found; a newer request
// replaces one the worker has not taken yet, and a search overtaken by a
// newer request ends silently.
class CCheckRemoteFileExistThread : public QObject, public Kelo7310::CBaseThread {
    Q_OBJECT

public:
    CCheckRemoteFileExistThread();
    // UninitThread must have run.
    ~CCheckRemoteFileExistThread() override;

    bool InitThread();
    // Ends the worker (a running search finishes first) and drops the
    // playback object; later requests are ignored.
    void UninitThread();

    void StartCheck(QDate from, QDate to, Kelo7310::CHandle<Kelo7310::CStream> stream, bool force);
    // Nothing while a request waits or a search runs.
    void GetExistFileDate(std::vector<QDate>& days);

signals:
    void SignalCheckFinish();

protected:
    bool InitInstance() override;
    bool Run() override;
    void ExitInstance() override;
    // False when the device could not be asked.
    bool ThreadGetFileExistDate(long begin, long end, Kelo7310::CHandle<Kelo7310::CStream> stream);

private:
    Kelo7310::CPlaybackRemote* m_pPlaybackRemote = nullptr;

    // Guarded by m_mutexCheck. The searched range and camera describe what
    // the found days answer; they are set only once a search has answered,
    // so a failed search is repeated by the next request.
    ZUL_Mutex m_mutexCheck;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;  // the requested camera
    long m_tBegin = 0;                               // the requested range
    long m_tEnd = 0;
    Kelo7310::CHandle<Kelo7310::CStream> m_hSearchedStream;
    long m_tSearchedBegin = 0;
    long m_tSearchedEnd = 0;
    bool m_bHaveSearched = false;
    bool m_bTask = false;
    bool m_bChecking = false;
    std::vector<long> m_vecDays;
};

#endif
