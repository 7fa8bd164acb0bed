/*
 * Runs one camera-and-day search at a time on a worker thread and passes on the state changes of
 * the playback object it observes. StartSearch stores the request and either starts the thread or,
 * if one is running, marks the request as pending; SearchProcess repeats SearchOnce until nothing
 * is pending and then emits SearchFinish, after which GetResult and GetTagFiles give the lists.
 * The request, the lists and the running, pending and restart marks are guarded by one mutex,
 * which is released during device calls, waits and signals. Update works apart from the search and
 * turns a playback state into log entries and a signal.
 */
#include "playback/CPlayBackSearch.h"

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Log/logmodule.h"
#include "playback/MainViewBusiness.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "ZulWorkers.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstring>

using Kelo7310::CHandle;
using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CStream;

namespace {

const unsigned int kSearchNoKey = 0xFFFFFFFFu;
// Lets a burst of requests (a user paging through days) settle into one
// announcement.
const unsigned int kSearchSettleMs = 50;

// Both bounds are local time and inclusive, so a day runs from 00:00:00 to 23:59:59.
long SearchDayBegin(const QDate& day) { return static_cast<long>(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch()); }
long SearchDayEnd(const QDate& day) { return static_cast<long>(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch()); }

}  // namespace

CPlayBackSearch::CPlayBackSearch(int windowId) : m_iWndID(windowId) {
    // Queued signals look their argument types up by name at run time. StateType is registered
    // under the short and the qualified spelling, so that either form in a signature is found.
    qRegisterMetaType<CPlaybackRemote::StateType>("CPlaybackRemote::StateType");
    qRegisterMetaType<CPlaybackRemote::StateType>("Kelo7310::CPlaybackRemote::StateType");
    qRegisterMetaType<REMOTE_PLAYBACK_DATA>("REMOTE_PLAYBACK_DATA");
    m_pPlaybackRemote = new CPlaybackRemote();
    m_pPlaybackRemote->SetStream(CHandle<CStream>());
    RegisterWith(m_pPlaybackRemote);
}

CPlayBackSearch::~CPlayBackSearch() {
    // The search thread uses the playback object, so it must have ended before that object goes.
    // Unregistering comes before the delete, because it needs the object alive.
    StopSearch();
    UnregisterWith(m_pPlaybackRemote);
    delete m_pPlaybackRemote;
    m_pPlaybackRemote = nullptr;
}

bool CPlayBackSearch::StartSearch(CHandle<CStream>& stream, QDate& date) {
    if (stream.Empty()) {
        return false;
    }
    ZUL_AutoLock lock(m_mutexCondition);
    // The stored request is overwritten, not queued: if days 1, 2 and 3 are asked for during one
    // pass, the thread makes one more pass, for day 3.
    if (m_bRunning) {
        m_hStream = stream;
        m_date = date;
        m_bPending = true;
        return true;
    }
    if (m_hThread != ZUL_INVALID_THREAD) {
        // The thread has decided to end: it takes the mutex no more.
        ZUL_Thread_Wait(m_hThread);
        m_hThread = ZUL_INVALID_THREAD;
    }
    m_hStream = stream;
    m_date = date;
    // Emptied here because a pass may leave the tag list alone, when a download runs or the tag
    // search fails; the previous day's tags would otherwise show up under the new day.
    m_vecTagFiles.clear();
    // Counted, so that a test holding the clock waits for the search instead
    // of moving the clock past the time the playback is to start from.
    m_hThread =
        ZUL_Thread_CreateCounted("CPlayBackSearch", ZUL_WORKER_PROGRAM, &CPlayBackSearch::SearchThread, this, 0);
    if (m_hThread == ZUL_INVALID_THREAD) {
        ZUL_OutputDebug("fzo---Start callback search thread fail!\n");
        m_bReSearch = false;
        return false;
    }
    // Set while the mutex is still held. The new thread needs the mutex to clear this mark, so it
    // cannot do that before the mark is set.
    m_bRunning = true;
    return true;
}

bool CPlayBackSearch::ReStartSearch() {
    {
        ZUL_AutoLock lock(m_mutexCondition);
        // Set before the start, so that the thread finds it when it chooses what to announce. The
        // lock ends with this block, since TakeCondition and StartSearch take the mutex
        // themselves.
        m_bReSearch = true;
    }
    CHandle<CStream> stream;
    QDate date;
    TakeCondition(stream, date);
    if (!StartSearch(stream, date)) {
        ZUL_AutoLock lock(m_mutexCondition);
        m_bReSearch = false;
    }
    return true;
}

bool CPlayBackSearch::StopSearch() {
    ZUL_THREAD thread = ZUL_INVALID_THREAD;
    {
        // The handle is taken under the mutex but waited for outside it: the thread needs the
        // mutex to finish, so waiting with it held would block both sides.
        ZUL_AutoLock lock(m_mutexCondition);
        thread = m_hThread;
        m_hThread = ZUL_INVALID_THREAD;
    }
    if (thread != ZUL_INVALID_THREAD) {
        ZUL_Thread_Wait(thread);
    }
    ZUL_AutoLock lock(m_mutexCondition);
    m_bRunning = false;
    return true;
}

// Copies the pointers, not the file objects behind them.
bool CPlayBackSearch::GetResult(std::vector<CPlaybackFile*>& files) {
    ZUL_AutoLock lock(m_mutexCondition);
    files = m_vecRecordFiles;
    return true;
}

bool CPlayBackSearch::GetTagFiles(std::vector<CPlaybackFile*>& files) {
    ZUL_AutoLock lock(m_mutexCondition);
    files = m_vecTagFiles;
    return !files.empty();
}

int CPlayBackSearch::GetStartSearchTime() {
    ZUL_AutoLock lock(m_mutexCondition);
    return static_cast<int>(SearchDayBegin(m_date));
}

// Camera and day are copied under one lock, so a pass cannot mix the camera of one request with
// the day of another.
void CPlayBackSearch::TakeCondition(CHandle<CStream>& stream, QDate& day) {
    ZUL_AutoLock lock(m_mutexCondition);
    stream = m_hStream;
    day = m_date;
}

void* CPlayBackSearch::SearchThread(void* param) {
    static_cast<CPlayBackSearch*>(param)->SearchProcess();
    return nullptr;
}

void CPlayBackSearch::SearchProcess() {
    KELO_LOG(DBG, "[fzo][CPlayBackSearch::SearchProcess]Start remote file search success!");
    for (;;) {
        const bool searched = SearchOnce();
        if (searched) {
            // Outside the mutex, so a request in the meantime never waits
            // the pause out; the decision below sees it.
            ZUL_Sleep(kSearchSettleMs);
        }
        int announce = 0;
        {
            ZUL_AutoLock lock(m_mutexCondition);
            if (m_bPending) {
                // A request accepted while this pass ran is served by this
                // thread, also after a failed pass: nobody else would.
                m_bPending = false;
                continue;
            }
            // Cleared in the same locked block that found nothing pending. A request thus either
            // came earlier and was served, or comes later and starts a new thread; it cannot fall
            // in between.
            m_bRunning = false;
            if (!searched) {
                m_bReSearch = false;
                return;
            }
            announce = m_bReSearch ? -1 : m_iWndID;
            m_bReSearch = false;
        }
        // Sent without the mutex, so that a slot called directly can fetch the results. A failed
        // pass returned above and announces nothing.
        emit SearchFinish(announce);
        KELO_LOG(DBG, "[fzo][CPlayBackSearch::SearchProcess]Stop remote file search success!");
        return;
    }
}

bool CPlayBackSearch::SearchOnce() {
    CHandle<CStream> stream;
    QDate day;
    TakeCondition(stream, day);
    const long begin = SearchDayBegin(day);
    const long end = SearchDayEnd(day);
    const bool downloading = m_pPlaybackRemote->GetDownloader().IsDownloading();
    const bool playing = m_pPlaybackRemote->GetPlayer().IsPlayback();
    // The record search gives the playback object a new camera and new files, so it is skipped
    // while that object plays or downloads, and the earlier list stays. Tags are skipped for a
    // download alone.
    if (!playing && !downloading) {
        m_pPlaybackRemote->SetStream(stream);
        g_LoginNVR(stream);
        {
            ZUL_AutoLock lock(m_mutexCondition);
            // The old pointers are withdrawn before the search, so GetResult gives an empty list
            // while it runs and after it fails.
            m_vecRecordFiles.clear();
        }
        std::vector<CPlaybackFile*> found;
        if (!m_pPlaybackRemote->FindRocordFiles(found, begin, end, 255, Kelo7310::LockedType::All, std::string())) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowLastErrorInfo(m_pPlaybackRemote, QString(), QString(), nullptr);
            }
            return false;
        }
        if (found.empty()) {
            ZUL_OutputDebug("fzo---No record file in the day.\n");
        }
        ZUL_AutoLock lock(m_mutexCondition);
        m_vecRecordFiles = found;
    }
    if (!downloading) {
        std::vector<CPlaybackFile*> tags;
        // A failed tag search does not fail the pass: the records found are still announced.
        if (m_pPlaybackRemote->FindLabelFiles(tags, begin, end, std::string())) {
            ZUL_AutoLock lock(m_mutexCondition);
            m_vecTagFiles = tags;
        }
    }
    return true;
}

// At most 256 characters are copied into 260 zeroed ones, so the text stays terminated: a path of
// 300 characters is cut to 256.
void CPlayBackSearch::SetDataText(REMOTE_PLAYBACK_DATA& data, const char* text) {
    std::memset(data.szText, 0, sizeof(data.szText));
    if (text != nullptr) {
        std::strncpy(data.szText, text, REMOTE_PLAYBACK_DATA::kMaxTextLength);
    }
}

void CPlayBackSearch::Update() {
    CPlaybackRemote* remote = m_pPlaybackRemote;
    if (remote == nullptr) {
        return;
    }
    const CPlaybackRemote::StateType state = remote->GetState();
    CHandle<CStream> stream = remote->GetStreamHandle();
    unsigned int streamKey = 0;
    int groupKey = -1;
    // The stream data can throw once the camera is gone; the state is then neither logged nor
    // relayed.
    try {
        const Kelo7310::tagStreamData data = stream->GetStreamData();
        streamKey = static_cast<unsigned int>(data.LSH);
        groupKey = data.GroupLSH;
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    REMOTE_PLAYBACK_DATA data;
    const Kelo7310::CStreamDownloader& downloader = remote->GetDownloader();
    switch (state) {
        case CPlaybackRemote::StatePlayStart:
        case CPlaybackRemote::StateFileChanged:
            emit SignalUpdateSwitchFile();
            break;
        case CPlaybackRemote::StateClipStart:
            // Kept for StateClipFile, where both log entries are written: the start with this
            // time, the stop with the time then.
            m_tClipStartTime = static_cast<time_t>(ZUL_GetWallTime() / 1000);
            break;
        case CPlaybackRemote::StateClipFile: {
            // Logged as the playback pages log their clips, so that log
            // search files them as recordings, not as playback.
            const Kelo7310::tagClipFileData clip = remote->GetPlayer().GetLastClip();
            auto* logs = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
            const unsigned int user = g_LoggedInUserKey();
            logs->AddOperationLog(kSearchNoKey, static_cast<unsigned int>(groupKey), clip.StreamLSH,
                                  static_cast<long>(m_tClipStartTime), Kelo7310::tagOperationLog::StartPlayback,
                                  qKelo7310::ConvertFromUnicodeQString(tr("Remote Start Recording"), false), user,
                                  false, kSearchNoKey, false, kSearchNoKey);
            logs->AddOperationLog(kSearchNoKey, static_cast<unsigned int>(groupKey), clip.StreamLSH,
                                  static_cast<long>(ZUL_GetWallTime() / 1000), Kelo7310::tagOperationLog::StopPlayback,
                                  qKelo7310::ConvertFromUnicodeQString(tr("Remote Stop Recording"), false), user, false,
                                  kSearchNoKey, true, clip.LSH);
            SetDataText(data, clip.FilePath);
            break;
        }
        case CPlaybackRemote::StateDownloadStart:
            g_WriteUserLog(Kelo7310::tagOperationLog::StartPlaybackDownload, stream);
            break;
        case CPlaybackRemote::StateDownloadStop:
            SetDataText(data, downloader.GetLastFileRecord().FilePath);
            data.iValue = downloader.GetLastIndex();
            g_WriteUserLog(Kelo7310::tagOperationLog::StopPlaybackDownload, stream);
            break;
        // No index is set here, so the receiver sees the initial -1 and an empty text.
        case CPlaybackRemote::StateDownloadFinished:
            g_WriteUserLog(Kelo7310::tagOperationLog::StopPlaybackDownload, stream);
            break;
        case CPlaybackRemote::StateDownloadException:
            data.iValue = downloader.GetLastIndex();
            g_WriteUserLog(Kelo7310::tagOperationLog::StopPlaybackDownload, stream);
            break;
        case CPlaybackRemote::StateDownloadFileStart:
            // A file that starts reports the current index; the finish, stop and exception states
            // report the last one.
            data.iValue = downloader.GetCurIndex();
            break;
        case CPlaybackRemote::StateDownloadFileFinished:
            SetDataText(data, downloader.GetLastFileRecord().FilePath);
            data.iValue = downloader.GetLastIndex();
            break;
        default:
            break;
    }
    // States without a case above are relayed too, with -1 and an empty text.
    emit UpdatePlayStateSig(state, data, streamKey);
}
