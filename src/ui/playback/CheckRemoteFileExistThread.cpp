/*
 * Runs one search at a time on a worker thread and shares its request, flags and found days with
 * the callers under m_mutexCheck. StartCheck stores a request, raises m_bTask and wakes the
 * worker; Run takes the request, raises m_bChecking and searches without holding the mutex.
 * SignalCheckFinish then tells a listener to fetch the days with GetExistFileDate. InitThread has
 * to come before the first request can be worked on, and UninitThread ends the use.
 */
#include "playback/CheckRemoteFileExistThread.h"

#include "Log/logmodule.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"

#include <QDateTime>
#include <QTime>

using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// Local midnight in epoch seconds: at UTC+8, 2 January 1970 gives 86400 - 28800 = 57600.
// GetExistFileDate converts back in local time too, so both directions must keep the same time
// zone.
long CheckDayStart(const QDate& day) { return static_cast<long>(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch()); }

}  // namespace

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread() : m_pPlaybackRemote(new Kelo7310::CPlaybackRemote()) {}

// Frees nothing: the playback object is a raw pointer that UninitThread deletes.
CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread() = default;

bool CCheckRemoteFileExistThread::InitThread() { return BeginThread(); }

void CCheckRemoteFileExistThread::UninitThread() {
    // The worker searches through a copy of the pointer without the mutex, so it must have ended
    // before the object is deleted.
    EndThread();
    Kelo7310::CPlaybackRemote* remote = nullptr;
    {
        ZUL_AutoLock lock(m_mutexCheck);
        remote = m_pPlaybackRemote;
        m_pPlaybackRemote = nullptr;
    }
    delete remote;
}

void CCheckRemoteFileExistThread::StartCheck(QDate from, QDate to, CHandle<CStream> stream, bool force) {
    {
        ZUL_AutoLock lock(m_mutexCheck);
        // After UninitThread the request is dropped without SignalCheckFinish.
        if (m_pPlaybackRemote == nullptr) {
            return;
        }
    }
    ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::StartCheck start\n");
    const long begin = CheckDayStart(from);
    const long end = CheckDayStart(to);
    bool needed = force;
    {
        ZUL_AutoLock lock(m_mutexCheck);
        // With 1 to 31 March searched, 5 to 20 March for the same camera needs no search, while 5
        // March to 1 April does, because its end lies past the searched one. `force` skips the
        // comparison.
        needed = needed || !m_bHaveSearched || begin < m_tSearchedBegin || end > m_tSearchedEnd ||
                 stream != m_hSearchedStream;
        if (needed) {
            ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::StartCheck Set Check Param : %s --- %s\n",
                            from.toString("yyyy-MM-dd").toLocal8Bit().constData(),
                            to.toString("yyyy-MM-dd").toLocal8Bit().constData());
            m_tBegin = begin;
            m_tEnd = end;
            m_hStream = stream;
            m_vecDays.clear();
            m_bTask = true;
        }
    }
    if (needed) {
        // Called once m_bTask is set and the mutex is free, since the worker's wait condition
        // locks the same mutex to read the flag.
        WakeWorker();
    } else {
        // Emitted on the caller's thread, outside the lock, so a directly connected slot can call
        // GetExistFileDate, which locks again.
        emit SignalCheckFinish();
    }
}

void CCheckRemoteFileExistThread::GetExistFileDate(std::vector<QDate>& days) {
    ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::GetExistFileDate start\n");
    days.clear();
    {
        ZUL_AutoLock lock(m_mutexCheck);
        if (!m_bTask && !m_bChecking) {
            for (long day : m_vecDays) {
                const QDate date = QDateTime::fromSecsSinceEpoch(day).date();
                days.push_back(date);
                ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::GetExistFileDate ----------------   \"%s\"\n",
                                date.toString("yyyy-MM-dd").toLocal8Bit().constData());
            }
        }
    }
    ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::GetExistFileDate end\n");
}

bool CCheckRemoteFileExistThread::InitInstance() {
    KELO_LOG(INF, "[kjd][CheckRemoteFileExistThread]The record-day checker starts.");
    return true;
}

void CCheckRemoteFileExistThread::ExitInstance() {
    KELO_LOG(INF, "[kjd][CheckRemoteFileExistThread]The record-day checker ends.");
}

bool CCheckRemoteFileExistThread::Run() {
    // An idle checker sleeps until a request or the stop, not on a period.
    if (!WaitForWork([this] {
            ZUL_AutoLock lock(m_mutexCheck);
            return m_bTask;
        })) {
        return true;
    }
    long begin = 0;
    long end = 0;
    CHandle<CStream> stream;
    {
        ZUL_AutoLock lock(m_mutexCheck);
        begin = m_tBegin;
        end = m_tEnd;
        stream = m_hStream;
        // Marks the request as taken; if the flag is up again later, a newer request has come in.
        m_bTask = false;
        ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::Run Get Task Param : %ld --- %ld\n", begin, end);
    }
    {
        ZUL_AutoLock lock(m_mutexCheck);
        // A request that arrived between the two locked blocks makes the copied one stale. The
        // flag stays set, so the next Run takes the newer request.
        if (m_bTask) {
            ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::Run Have New Task\n");
            return true;
        }
        m_bChecking = true;
    }
    // The mutex is not held here, so callers are not blocked while the device answers; m_bChecking
    // keeps GetExistFileDate empty meanwhile.
    const bool answered = ThreadGetFileExistDate(begin, end, stream);
    bool newer = false;
    {
        ZUL_AutoLock lock(m_mutexCheck);
        m_bChecking = false;
        newer = m_bTask;
        if (answered && !newer) {
            // Only an answered search makes the range count as known; an
            // offline device is asked again on the next request.
            m_hSearchedStream = stream;
            m_tSearchedBegin = begin;
            m_tSearchedEnd = end;
            m_bHaveSearched = true;
        }
    }
    if (!newer) {
        // Sent after m_bChecking is cleared, so the listener can read the days at once, and also
        // after an unanswered search, so that it is not left waiting.
        emit SignalCheckFinish();
    }
    return true;
}

bool CCheckRemoteFileExistThread::ThreadGetFileExistDate(long begin, long end, CHandle<CStream> stream) {
    Kelo7310::CPlaybackRemote* remote = nullptr;
    {
        ZUL_AutoLock lock(m_mutexCheck);
        remote = m_pPlaybackRemote;
    }
    if (remote == nullptr) {
        return false;
    }
    // The operator may remove the camera's group while the device is asked:
    // the stream stays until the search is done, and one already removed is
    // not searched.
    const CHandle<CStream>::CPin pinned = stream.Pin();
    if (!pinned) {
        return false;
    }
    ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::ThreadGetFileExistDate start %ld --- %ld\n", begin, end);
    remote->SetStream(stream);
    std::vector<long> days;
    const bool answered = remote->FindFileExistedDates(days, begin, end, 255, Kelo7310::LockedType::All, std::string());
    {
        ZUL_AutoLock lock(m_mutexCheck);
        // Stored whether or not the device answered. Run clears m_bChecking only after this
        // returns, so no caller sees the days earlier.
        m_vecDays = days;
    }
    ZUL_OutputDebug("==kjd== CheckRemoteFileExistThread::ThreadGetFileExistDate end\n");
    return answered;
}
