/*
 * Runs the page's file searches on a worker thread and stores the results per window in the page
 * data, each file list paired with its time-line spans. run() does the record and tag search first
 * and the smart search second, because the latter takes its time range from the records found.
 * Failures are shown as notices, and SendWriteOver() ends the run in either case. A stop request
 * is a flag that is looked at between device calls, so a call under way is finished first.
 */
#include "playback/CPlaybackSearchThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>

#include <cstring>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CNASContinuousFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CErrorMgr.h"
#include "Public/CSingleton.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CRecordFileTypeModel.h"

using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;

namespace {

QString SearchTr(const char* text) { return QCoreApplication::translate("CPlaybackSearchThread", text); }

CBusinessInterfaceMgr* SearchNotices() { return CBusinessInterfaceMgr::Instance(); }

// A continuous record's record type and card flag, whichever source found it.
bool SearchedContinuousRecord(const CPlaybackFile* file, int& type, bool& withCard) {
    // The three record classes are tried in turn, since the type and the card flag are read
    // through each concrete class. The outputs stay untouched when none matches.
    if (const auto* dvr = dynamic_cast<const Kelo7310::CDVRContinuousFile*>(file)) {
        type = dvr->GetRecordType();
        withCard = dvr->HasCardNumber();
        return true;
    }
    if (const auto* nvr = dynamic_cast<const Kelo7310::CNVRContinuousFile*>(file)) {
        type = nvr->GetRecordType();
        withCard = nvr->HasCardNumber();
        return true;
    }
    if (const auto* nas = dynamic_cast<const Kelo7310::CNASContinuousFile*>(file)) {
        type = nas->GetRecordType();
        withCard = nas->HasCardNumber();
        return true;
    }
    return false;
}

}  // namespace

CPlaybackSearchThread::CPlaybackSearchThread(CPlayBackWidgetPrivate* data, QFlags<SearchFileType> kinds)
    : m_pWidgetPrivate(data), m_searchTypes(kinds) {}

// The object's members are used by run(), so they must outlive it.
CPlaybackSearchThread::~CPlaybackSearchThread() { wait(); }

void CPlaybackSearchThread::StartThread() {
    if (isRunning()) {
        return;
    }
    {
        QMutexLocker lock(&m_runMutex);
        // Set before start(), so that a stop requested right after StartThread() is not
        // overwritten by the new run.
        m_bRun = true;
    }
    start(QThread::InheritPriority);
}

// The area is copied, so the caller's grid may change afterwards without affecting the search. The
// array reference makes both sizes equal by type.
void CPlaybackSearchThread::SetSmartArea(const SmartArea& area) { std::memcpy(m_smartArea, area, sizeof(m_smartArea)); }

void CPlaybackSearchThread::OnStopThread() {
    QMutexLocker lock(&m_runMutex);
    m_bRun = false;
}

// Tells whether a stop was requested, not whether the thread is alive: the flag stays true after
// run() has returned by itself.
bool CPlaybackSearchThread::IsRunning() {
    QMutexLocker lock(&m_runMutex);
    return m_bRun;
}

void CPlaybackSearchThread::run() {
    const CountedRun counted(*this);
    // The flags can be combined: 8 | 2 gives 10, and both searches run, records first.
    if (m_searchTypes.testFlag(SearchAll)) {
        FindAllFiles();
    }
    if (m_searchTypes.testFlag(SearchSmart)) {
        FindSmartFiles();
    }
    emit SendWriteOver();
}

void CPlaybackSearchThread::ParseFile(bool withCard, int type, CDateTimePair& span) {
    CRecordFileTypeModel::ColourSpan(CRecordFileTypeModel::SpanRecord, withCard, type, span);
}

void CPlaybackSearchThread::ParseFiles(const CPlaybackFile* file, CDateTimePair& span) {
    if (file == nullptr) {
        return;
    }
    int type = 0;
    bool withCard = false;
    // Continuous records go first, because their colour depends on record type and card flag; the
    // remaining kinds are told apart by file type alone.
    if (SearchedContinuousRecord(file, type, withCard)) {
        ParseFile(withCard, type, span);
        return;
    }
    switch (file->GetFileType()) {
        case CPlaybackFile::TypeDVRLabel:
            CRecordFileTypeModel::ColourSpan(CRecordFileTypeModel::SpanTag, false, 0, span);
            break;
        case CPlaybackFile::TypeDVRSmart:
            CRecordFileTypeModel::ColourSpan(CRecordFileTypeModel::SpanSmart, false, 0, span);
            break;
        default:
            break;
    }
}

// Spans keep the order of the files, so one index addresses a file and its span in the paired
// maps.
QList<CDateTimePair> CPlaybackSearchThread::Spans(const std::vector<CPlaybackFile*>& files) {
    QList<CDateTimePair> spans;
    spans.reserve(static_cast<int>(files.size()));
    for (const CPlaybackFile* file : files) {
        CDateTimePair span(QDateTime::fromSecsSinceEpoch(file->GetBegTime()),
                           QDateTime::fromSecsSinceEpoch(file->GetEndTime()));
        ParseFiles(file, span);
        spans.append(span);
    }
    return spans;
}

CPlaybackRemote* CPlaybackSearchThread::SearchedRemote(int window) const {
    CPlaybackRemote* remote = m_pWidgetPrivate->GetPlaybackRemote(window);
    // An empty stream handle means no camera is bound to the window, which counts as nothing to
    // search.
    return remote != nullptr && !remote->GetStreamHandle().Empty() ? remote : nullptr;
}

void CPlaybackSearchThread::FindAllFiles() {
    CPlayBackWidgetPrivate& data = *m_pWidgetPrivate;
    QString failures;
    for (int i = data.m_iSearchFirstWnd; i < data.m_iSearchFirstWnd + data.m_iSearchWndCount; ++i) {
        // A stop leaves the windows searched so far with their results and skips the closing
        // notice.
        if (!IsRunning()) {
            return;
        }
        CPlaybackRemote* remote = SearchedRemote(i);
        if (remote == nullptr) {
            continue;
        }
        const unsigned key = static_cast<unsigned>(i);
        data.ClearOne(i);
        // Empty lists go in first, so a window whose search fails ends up with no results instead
        // of those of an earlier search.
        data.m_mapRecordFiles.insert(key, {});
        data.m_mapRecordTimes.insert(key, {});
        std::vector<CPlaybackFile*> files;
        const bool found = remote->FindRocordFiles(
            files, static_cast<long>(data.m_tmSearchStart), static_cast<long>(data.m_tmSearchEnd), data.m_iRecordType,
            static_cast<Kelo7310::LockedType::Type>(data.m_iLockType), data.m_strCardNo);
        if (!found) {
            // Read straight after the failed call, before another request on this remote can
            // replace the code. It splits into a module part and a number for the error text.
            const uint64_t error = remote->GetLastErrorCode();
            failures += GetGroupStreamName(remote->GetStreamHandle(), ": ") + " " +
                        Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                            Kelo7310::CErrorMgr::ModuleCodeOf(error), Kelo7310::CErrorMgr::NumberOf(error)) +
                        "\n";
            // One camera's failure does not end the search; its line joins the others in a single
            // notice after the loop.
            continue;
        }
        data.m_mapRecordFiles.insert(key, files);
        data.m_mapRecordTimes.insert(key, Spans(files));
        // Without records there is nothing to place tags on, and files.back() below needs a
        // non-empty list.
        if (files.empty() || !data.IsSupportTag(i)) {
            continue;
        }
        data.m_mapTagFiles.insert(key, {});
        data.m_mapTagTimes.insert(key, {});
        std::vector<CPlaybackFile*> tags;
        // Tags are asked for up to the end of the last record, not the end of the search range: if
        // the last record ends at 13:20, so does the tag search.
        if (remote->FindLabelFiles(tags, static_cast<long>(data.m_tmSearchStart), files.back()->GetEndTime(),
                                   std::string())) {
            data.m_mapTagFiles.insert(key, tags);
            data.m_mapTagTimes.insert(key, Spans(tags));
        } else if (CBusinessInterfaceMgr* notices = SearchNotices()) {
            notices->ShowLastErrorInfo(remote, GetGroupStreamName(remote->GetStreamHandle(), " "),
                                       SearchTr("Search for label files failed."), nullptr);
        }
    }
    CBusinessInterfaceMgr* notices = SearchNotices();
    if (notices == nullptr) {
        return;
    }
    // Tag search failures have been reported inside the loop and do not count here, so the
    // completion notice can follow one of them.
    if (!failures.isEmpty()) {
        notices->ShowInfoAtRightBottomANDAddEvent(SearchTr("Failed to find file camera(s) are:") + "\n" + failures,
                                                  nullptr);
    } else {
        notices->ShowInformationAtScreenRightBottom(SearchTr("Searching completed."), nullptr, false);
    }
}

void CPlaybackSearchThread::FindSmartFiles() {
    CPlayBackWidgetPrivate& data = *m_pWidgetPrivate;
    // The smart search covers just the first window of the range, whatever the window count says.
    const int window = data.m_iSearchFirstWnd;
    if (!IsRunning()) {
        return;
    }
    CPlaybackRemote* remote = SearchedRemote(window);
    if (remote == nullptr) {
        return;
    }
    const unsigned key = static_cast<unsigned>(window);
    const std::vector<CPlaybackFile*> records = data.m_mapRecordFiles.value(key);
    // The records come from an earlier search or from FindAllFiles() in this same run. Without
    // them there is no end time to search up to.
    if (records.empty()) {
        return;
    }
    // Old hits are emptied before the request, so they do not survive a failure.
    data.m_mapSmartFiles.insert(key, {});
    data.m_mapSmartTimes.insert(key, {});
    std::vector<CPlaybackFile*> hits;
    const QString camera = GetGroupStreamName(remote->GetStreamHandle(), " ");
    CBusinessInterfaceMgr* notices = SearchNotices();
    if (!remote->FindSmartFiles(hits, static_cast<long>(data.m_tmSearchStart), records.back()->GetEndTime(),
                                m_smartArea, data.m_iSensitivity)) {
        if (notices != nullptr) {
            notices->ShowLastErrorInfo(remote, camera, QString(), nullptr);
        }
        return;
    }
    data.m_mapSmartFiles.insert(key, hits);
    data.m_mapSmartTimes.insert(key, Spans(hits));
    if (notices == nullptr) {
        return;
    }
    if (hits.empty()) {
        notices->ShowInfoAtRightBottomANDAddEvent(camera + " " + SearchTr("no smart file."), nullptr);
    } else {
        notices->ShowInformationAtScreenRightBottom(SearchTr("Searching completed."), nullptr, false);
    }
}
