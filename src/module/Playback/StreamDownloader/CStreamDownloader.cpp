#include "Playback/StreamDownloader/CStreamDownloader.h"

#include <algorithm>

#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/CalculateTotalSize.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Playback/RecordedFile.h"
#include "Playback/StreamDownloader/CStreamDownloaderParamEx.h"
#include "Public/CSingleton.h"
#include "Public/FileNamePart.h"
#include "Public/KeloUtility.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

namespace {

CSystemCfg* DownloaderOptions() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }

// A storage-server record of the server's own camera search: with the
// device's address at hand it is fetched by that address.
bool FetchedByDeviceAddress(const CPlaybackFile& file, const CStreamDownloaderParam& param) {
    if (file.GetFileType() != CPlaybackFile::TypeNVRContinuous || param.GetDownloaderParamType() != 1) {
        return false;
    }
    const auto* record = dynamic_cast<const CNVRContinuousFile*>(&file);
    return record != nullptr && record->IsFromServer();
}

std::string AfterLastSeparator(const std::string& path) {
    const size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? path : path.substr(last + 1);
}

}  // namespace

CStreamDownloader::CStreamDownloader() { m_stream.SetCallBack(&CStreamDownloader::DownloadStream, this); }

CStreamDownloader::~CStreamDownloader() {
    StopDownload(true);
    EndThread();
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (m_hFirstDataSem != nullptr) {
        ZUL_SemDestroy(&m_hFirstDataSem);
    }
}

std::shared_ptr<CPlaybackFile> CStreamDownloader::Unowned(CPlaybackFile* file) {
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

void CStreamDownloader::Disable() {
    StopDownload(true);
    m_bParamSet = false;
}

bool CStreamDownloader::SetParams(const CStreamDownloaderParam* param) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (IsDownloading() || param == nullptr) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        return false;
    }
    if (param != m_pParam.get()) {
        m_pParam.reset(param);
    }
    m_bParamSet = true;
    return true;
}

bool CStreamDownloader::SetDownloadSpeed(unsigned limit) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_stream.SetStreamSpeed(limit)) {
        SetLastErrorCode(m_stream.GetLastErrorCode());
        return false;
    }
    return true;
}

int CStreamDownloader::DownloadPercent(uint64_t downloaded, uint64_t total) {
    if (total == 0) {
        return 0;
    }
    if (downloaded == total) {
        return 100;
    }
    const double percent = static_cast<double>(downloaded) * 100.0 / static_cast<double>(total) + 0.5;
    return percent >= 100.0 ? 99 : static_cast<int>(percent);
}

int CStreamDownloader::GetTotalDownloadPos() const { return DownloadPercent(m_ullDownloaded, m_ullTotal); }

uint64_t CStreamDownloader::SpanTotal(const std::vector<CPlaybackFile*>& files, long begin, long end) {
    uint64_t total = 0;
    for (const CPlaybackFile* file : files) {
        const long fileBegin = file->GetBegTime();
        const long fileEnd = file->GetEndTime();
        if (fileEnd <= begin) {
            continue;
        }
        if (fileBegin >= end) {
            break;
        }
        if (fileBegin >= begin && fileEnd <= end) {
            total += file->GetFileSize();
        } else {
            total += details::RecordShare(file->GetFileSize(), std::max(fileBegin, begin), std::min(fileEnd, end),
                                          fileBegin, fileEnd);
        }
    }
    return total;
}

tagClipFileData CStreamDownloader::GetLastFileRecord() const {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_struLastFile;
}

std::string CStreamDownloader::GetFinalPath() const {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_strFinalPath;
}

unsigned CStreamDownloader::LastFileKey() const {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    return m_struLastFile.LSH;
}

void CStreamDownloader::ResetList() {
    m_vecFiles.clear();
    m_iCurIndex = -1;
}

bool CStreamDownloader::Download(const std::vector<CPlaybackFile*>& files,
                                 const std::vector<unsigned long>& resumePositions,
                                 const std::vector<unsigned>& resumeKeys) {
    StopDownload(false);
    if (!m_bParamSet || files.empty() || resumePositions.size() != resumeKeys.size()) {
        return false;
    }
    m_vecFiles = files;
    m_vecResumePositions = resumePositions;
    m_vecResumeKeys = resumeKeys;
    m_iLastIndex = -1;
    m_iCurIndex = 0;
    m_ullDownloaded = 0;
    uint64_t total = 0;
    for (const CPlaybackFile* file : files) {
        total += file->GetFileSize();
    }
    m_ullTotal = total;
    m_spCurFile = Unowned(files.front());
    return StartFirstFile(false);
}

bool CStreamDownloader::DownloadByTime(const std::vector<CPlaybackFile*>& files, long begin, long end) {
    StopDownload(false);
    if (!m_bParamSet || files.empty() || begin < 0 || end < begin) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorRefused);
        return false;
    }
    m_bNVRFirst = DownloaderOptions()->GetPlaybackPriority() == tagSystemParamData::PlaybackFromNVR;
    m_vecFiles = files;
    m_vecResumePositions.clear();
    m_vecResumeKeys.clear();
    m_tBegin = begin;
    m_tEnd = end;
    m_iLastIndex = -1;
    m_iCurIndex = 0;
    m_ullDownloaded = 0;
    m_ullTotal = SpanTotal(files, begin, end);
    if (!ChooseFileAt(begin)) {
        ResetList();
        return false;
    }
    return StartFirstFile(true);
}

bool CStreamDownloader::ChooseFileAt(long t) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < m_vecFiles.size(); ++i) {
        if (m_vecFiles[i]->GetBegTime() <= t && t < m_vecFiles[i]->GetEndTime()) {
            candidates.push_back(i);
        }
    }
    if (candidates.empty()) {
        for (size_t i = 0; i < m_vecFiles.size(); ++i) {
            if (m_vecFiles[i]->GetBegTime() <= t) {
                continue;
            }
            for (size_t j = i; j < m_vecFiles.size() && m_vecFiles[j]->GetBegTime() == m_vecFiles[i]->GetBegTime();
                 ++j) {
                candidates.push_back(j);
            }
            break;
        }
    }
    if (candidates.empty()) {
        return false;
    }
    size_t chosen = candidates.back();
    for (size_t index : candidates) {
        if ((m_vecFiles[index]->GetFileType() == CPlaybackFile::TypeNVRContinuous) == m_bNVRFirst) {
            chosen = index;
            break;
        }
    }
    m_iCurIndex = static_cast<int>(chosen);
    CPlaybackFile* file = m_vecFiles[chosen];
    if (file->GetBegTime() >= m_tEnd) {
        return false;
    }
    // A file found after a gap is asked from its own begin, not from inside
    // the gap.
    const long from = std::max(t, file->GetBegTime());
    if (m_tEnd < file->GetEndTime()) {
        m_spCurFile.reset(file->Duplicate(from, m_tEnd));
    } else if (file->GetBegTime() < from) {
        m_spCurFile.reset(file->Duplicate(from, -1));
    } else {
        m_spCurFile = Unowned(file);
    }
    return true;
}

bool CStreamDownloader::StartFile() {
    const CPlaybackFile::Type type = m_spCurFile->GetFileType();
    const bool fromServer = type == CPlaybackFile::TypeNVRContinuous;
    const bool byAddress = FetchedByDeviceAddress(*m_spCurFile, *m_pParam);
    const int login = m_pParam->GetUserID(type);
    const unsigned channel = m_pParam->GetChannelNo(byAddress ? CPlaybackFile::TypeDVRContinuous : type);
    if (login == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT,
                         fromServer ? ErrorNVROffline : ErrorDeviceOffline);
        return false;
    }

    m_uResumeKey = kNoKey;
    m_bWriteFailed = false;
    for (size_t i = 0; i < m_vecResumePositions.size(); ++i) {
        if (m_vecResumePositions[i] == static_cast<unsigned long>(m_iCurIndex.load())) {
            m_uResumeKey = m_vecResumeKeys[i];
            break;
        }
    }
    if (m_uResumeKey != kNoKey &&
        !CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(m_struResumeRecord, m_uResumeKey)) {
        m_uResumeKey = kNoKey;
    }
    if (m_uResumeKey != kNoKey) {
        m_strFilePath = m_struResumeRecord.FilePath;
        m_strFileName = AfterLastSeparator(m_strFilePath);
        CPlaybackLocal local;
        if (local.StartPlay(m_strFilePath, 0)) {
            // A file stopped before its first picture has no end time to
            // go on from: it is fetched again from its own begin (the
            // writer keeps the one header).
            const long end = static_cast<long>(local.GetFileEndTime());
            if (end > m_spCurFile->GetBegTime()) {
                m_spCurFile.reset(m_spCurFile->Duplicate(end, -1));
            }
            local.StopPlay();
            m_ullDownloaded = LocalFileSize(m_strFilePath);
        }
    } else {
        // Group and camera names come from users and devices: they must
        // not lead the file out of its folder.
        m_strFileName = FileNamePart(m_pParam->strGroupName) + "_" + FileNamePart(m_pParam->strCameraName) + "_" +
                        std::to_string(static_cast<long>(clock()));
        const std::string folder =
            DownloaderOptions()->GetVideoFile() + LocalTimeText(m_spCurFile->GetBegTime(), "%Y%m%d", "00000000") + "/";
        MakeFullPathDir(folder.c_str());
        m_strFilePath = folder + m_strFileName;
        m_tStart = WallClockSeconds();
    }

    if (!m_writer.StartStorage(m_strFilePath, true)) {
        SetLastErrorCode(m_writer.GetLastErrorCode());
        return false;
    }
    bool opened = false;
    if (byAddress) {
        const auto& param = static_cast<const CStreamDownloaderParamEx&>(*m_pParam);
        NVRParamEx device;
        device.wDevicePort = static_cast<uint16_t>(param.wDevicePort);
        device.strDeviceIP = param.strDeviceIP;
        device.strDeviceSerial = param.strDeviceSerial;
        opened = m_stream.StartByTime(m_spCurFile, login, channel, device);
    } else {
        opened = m_stream.StartByTime(m_spCurFile, login, channel);
    }
    if (!opened) {
        SetLastErrorCode(m_stream.GetLastErrorCode());
        try {
            m_writer.StopStorage(std::string());
        } catch (const CStorageException&) {
        }
        // A continued file holds an earlier download: only a new one goes.
        if (m_uResumeKey == kNoKey) {
            ZUL_DeleteFile(m_strFilePath.c_str());
        }
        return false;
    }
    return true;
}

bool CStreamDownloader::StartFirstFile(bool byTime) {
    {
        std::lock_guard<std::mutex> lock(m_semMutex);
        if (m_hFirstDataSem != nullptr) {
            ZUL_SemDestroy(&m_hFirstDataSem);
        }
        if (ZUL_SemCreate(&m_hFirstDataSem, 0) != 0) {
            m_hFirstDataSem = nullptr;
            ResetList();
            return false;
        }
    }
    if (!StartFile()) {
        std::lock_guard<std::mutex> lock(m_semMutex);
        ZUL_SemDestroy(&m_hFirstDataSem);
        ResetList();
        return false;
    }
    if (!WaitForFirstHeader()) {
        AbandonFile();
        KELO_LOG(ERR, "[tq][CStreamDownloader::Download]get stream timeout, max resonse time: %d.",
                 static_cast<int>(kFirstHeaderWaitMs));
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorGetStream);
        return false;
    }
    m_bByTime = byTime;
    m_bFileFailed = false;
    // Told before the worker runs: its first pass may already end the
    // download, and observers must hear the start before the end.
    if (!byTime) {
        NotifyObservers(StateFileStart);
    }
    NotifyObservers(StateStart);
    // An observer may have stopped it meanwhile.
    if (IsDownloading() && !BeginThread()) {
        const bool kept = FinishFile(false);
        m_iLastIndex = m_iCurIndex.load();
        ResetList();
        KELO_LOG(ERR, "[tq][CStreamDownloader::Download] StatePlayException after failed to start the thread");
        NotifyObservers(StateException, kept ? LastFileKey() : kNoValue);
        return false;
    }
    return true;
}

bool CStreamDownloader::WaitForFirstHeader() {
    ZUL_SEM sem = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_semMutex);
        sem = m_hFirstDataSem;
    }
    // Only this thread destroys it, so waiting outside the lock is safe.
    const bool arrived = sem != nullptr && ZUL_SemTimedWait(&sem, kFirstHeaderWaitMs) == 0;
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (m_hFirstDataSem != nullptr) {
        ZUL_SemDestroy(&m_hFirstDataSem);
    }
    return arrived;
}

void CStreamDownloader::AbandonFile() {
    m_stream.Stop();
    try {
        m_writer.StopStorage(std::string());
    } catch (const CStorageException&) {
    }
    if (m_iCurIndex != m_iLastIndex && m_uResumeKey == kNoKey) {
        ZUL_DeleteFile(m_strFilePath.c_str());
    }
    m_iLastIndex = m_iCurIndex.load();
    ResetList();
}

bool CStreamDownloader::FinishFile(bool whole) {
    m_stream.Stop();
    try {
        m_writer.StopStorage(std::string());
    } catch (const CStorageException&) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDownload);
        return false;
    }
    if (m_uResumeKey != kNoKey) {
        return FinishContinuedFile();
    }
    SRecordedFile finished;
    if (FinishRecordedFile(m_strFileName, m_strFilePath, true, "[tq][CStreamDownloader::StopDownloadFile]", finished) !=
        ERecordedFinish::Done) {
        ZUL_DeleteFile(m_strFilePath.c_str());
        return false;
    }
    // Clips are found by their times: one that ended early must not be
    // offered for the part of the span it never got.
    long stop = m_spCurFile->GetStreamEndTime();
    if (!whole && finished.end >= 0) {
        stop = static_cast<long>(finished.end);
    }
    const tagClipFileData record = CSingleton<CFileMgr>::Instance()->AddClipFile(
        m_pParam->uChannelLSH, m_pParam->uStreamLSH, tagClipFileData::Download, static_cast<long>(m_tStart),
        finished.name, finished.picture, finished.path, m_spCurFile->GetStreamBegTime(), stop,
        LocalFileSize(finished.path));
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_strFinalPath = finished.path;
    m_struLastFile = record;
    return true;
}

bool CStreamDownloader::FinishContinuedFile() {
    tagClipFileData record = m_struResumeRecord;
    record.FileSize = m_ullDownloaded;
    // The record covers what the file now holds, not what it held before.
    CPlaybackLocal local;
    if (local.StartPlay(m_strFilePath, 0)) {
        if (local.GetFileEndTime() >= 0) {
            record.FileStopTime = static_cast<long>(local.GetFileEndTime());
        }
        local.StopPlay();
    }
    CClipFileDataProcess::Update(record);
    tagClipFileData stored;
    if (!CClipFileDataProcess::SelectByLSH(stored, m_uResumeKey)) {
        stored = record;
    }
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_strFinalPath = m_strFilePath;
    m_struLastFile = stored;
    return true;
}

bool CStreamDownloader::InitInstance() {
    KELO_LOG(INF, "[tq][CStreamDownloader::InitInstance]the download thread starts");
    return true;
}

void CStreamDownloader::ExitInstance() {
    KELO_LOG(INF, "[tq][CStreamDownloader::ExitInstance]the download thread ends");
}

bool CStreamDownloader::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // A block that could not be written leaves a hole: nothing more goes
    // into the file, and it is kept as far as it is whole.
    const bool writeFailed = m_bWriteFailed;
    if (!writeFailed) {
        if (m_stream.GetStreamPos() == 100) {
            return m_bByTime ? NextFileByTime(lock) : NextFile(lock);
        }
        if (m_stream.GetStreamPos() != 200) {
            lock.unlock();
            return WaitForPeriod(kPassMs);
        }
    }
    const int handle = m_stream.GetPlayHandle();
    const bool kept = FinishFile(false);
    m_iLastIndex = m_iCurIndex.load();
    ResetList();
    lock.unlock();
    if (writeFailed) {
        KELO_LOG(ERR,
                 "[tq][CStreamDownloader::Run] StatePlayException after failed to write the downloaded file. "
                 "StreamHandle = [%d]",
                 handle);
    } else {
        KELO_LOG(ERR,
                 "[tq][CStreamDownloader::Run] StatePlayException after m_stream.GetStreamPos() == 200. "
                 "StreamHandle = [%d]",
                 handle);
    }
    NotifyObservers(StateException, kept ? LastFileKey() : kNoValue);
    return false;
}

void CStreamDownloader::FinishAndReport(std::unique_lock<std::mutex>& lock) {
    if (!FinishFile(true)) {
        // The other files still come; the end reports the failure.
        m_bFileFailed = true;
        return;
    }
    m_iLastIndex = m_iCurIndex.load();
    if (!m_bByTime) {
        m_ullDownloaded = m_ullTotal.load();
    }
    lock.unlock();
    NotifyObservers(StateFileFinished);
    lock.lock();
}

bool CStreamDownloader::NextFile(std::unique_lock<std::mutex>& lock) {
    FinishAndReport(lock);
    const int next = m_iCurIndex + 1;
    if (static_cast<size_t>(next) < m_vecFiles.size()) {
        m_iCurIndex = next;
        m_spCurFile = Unowned(m_vecFiles[static_cast<size_t>(next)]);
        if (StartFile()) {
            lock.unlock();
            NotifyObservers(StateFileStart);
            return true;
        }
        ResetList();
        lock.unlock();
        KELO_LOG(ERR, "[tq][CStreamDownloader::DownloadInThread] StatePlayException after failed to StartDownloadFile");
        NotifyObservers(StateException, kNoValue);
        return false;
    }
    ResetList();
    lock.unlock();
    ReportEnd("[tq][CStreamDownloader::DownloadInThread] StatePlayException after failed to StopDownloadFile");
    return false;
}

bool CStreamDownloader::NextFileByTime(std::unique_lock<std::mutex>& lock) {
    FinishAndReport(lock);
    const long fileEnd = m_spCurFile->GetEndTime();
    if (fileEnd < m_tEnd && ChooseFileAt(fileEnd)) {
        if (StartFile()) {
            return true;
        }
        ResetList();
        lock.unlock();
        KELO_LOG(ERR,
                 "[tq][CStreamDownloader::DownloadByTimeInThread] StatePlayException after failed to "
                 "StartDownloadFile");
        NotifyObservers(StateException, kNoValue);
        return false;
    }
    ResetList();
    m_ullDownloaded = m_ullTotal.load();
    lock.unlock();
    ReportEnd("[tq][CStreamDownloader::DownloadByTimeInThread] StatePlayException after failed to StopDownloadFile");
    return false;
}

void CStreamDownloader::ReportEnd(const char* failureLine) {
    if (m_bFileFailed) {
        KELO_LOG(ERR, "%s", failureLine);
        NotifyObservers(StateException, kNoValue);
    } else {
        NotifyObservers(StateFinished);
    }
}

void CStreamDownloader::StopDownload(bool exception) {
    EndThread();
    if (!IsDownloading()) {
        return;
    }
    const bool kept = FinishFile(false);
    m_iLastIndex = m_iCurIndex.load();
    ResetList();
    if (exception) {
        KELO_LOG(ERR, "[tq][CStreamDownloader::StopDownload] StatePlayException after bException = true");
        NotifyObservers(StateException, kept ? LastFileKey() : kNoValue);
    } else {
        NotifyObservers(StateStop);
    }
}

void CStreamDownloader::DownloadStream(int /*playHandle*/, unsigned dataType, unsigned char* buffer, unsigned length,
                                       void* user) {
    auto* self = static_cast<CStreamDownloader*>(user);
    if (self != nullptr && buffer != nullptr) {
        self->OnStreamData(dataType, buffer, length);
    }
}

void CStreamDownloader::OnStreamData(unsigned dataType, const unsigned char* buffer, unsigned length) {
    if (dataType != NET_DVR_STREAMDATA && dataType != NET_DVR_SYSHEAD) {
        return;
    }
    if (!m_bWriteFailed) {
        try {
            m_ullDownloaded += m_writer.InputData(buffer, length);
        } catch (const CStorageException&) {
            m_bWriteFailed = true;
        }
    }
    if (dataType == NET_DVR_SYSHEAD) {
        std::lock_guard<std::mutex> lock(m_semMutex);
        if (m_hFirstDataSem != nullptr) {
            ZUL_SemPost(&m_hFirstDataSem);
        }
    }
}

}  // namespace Kelo7310
