#include "Playback/StreamPlayer/CStreamPlayer.h"

#include <functional>

#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

CSystemCfg* StreamPlayerOptions() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }

// A duplicate whose stream starts elsewhere than the record: a channel
// switch of event playback asks the device from the moment in view.
class CStreamBeginFile : public CPlaybackFile {
public:
    CStreamBeginFile(std::unique_ptr<CPlaybackFile> file, long streamBegin)
        : CPlaybackFile(file->GetFileName(), file->GetFileSize(), file->GetBegTime(), file->GetEndTime()),
          m_file(std::move(file)),
          m_tStreamBegin(streamBegin) {}
    Type GetFileType() const override { return m_file->GetFileType(); }
    long GetStreamBegTime() const override { return m_tStreamBegin; }
    long GetStreamEndTime() const override { return m_file->GetStreamEndTime(); }
    CPlaybackFile* Duplicate(long begin, long end) const override { return m_file->Duplicate(begin, end); }

private:
    std::unique_ptr<CPlaybackFile> m_file;
    long m_tStreamBegin;
};

}  // namespace

CStreamPlayer::CStreamPlayer(bool keepFileRecords) : m_bKeepFileRecords(keepFileRecords) {
    RegisterWith(&m_player);
    m_stream.SetCallBack(&CStreamPlayer::PlayBackStream, this);
}

CStreamPlayer::~CStreamPlayer() {
    StopPlayback(true);
    EndThread();
    UnregisterWith(&m_player);
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (m_hFirstDataSem != nullptr) {
        ZUL_SemDestroy(&m_hFirstDataSem);
    }
}

std::shared_ptr<CPlaybackFile> CStreamPlayer::Unowned(CPlaybackFile* file) {
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

void CStreamPlayer::SetCurFile(std::shared_ptr<CPlaybackFile> file) {
    m_tCurFileBegin = file ? file->GetBegTime() : -1;
    m_spCurFile = std::move(file);
}

void CStreamPlayer::Disable() {
    StopPlayback(true);
    m_bParamSet = false;
}

bool CStreamPlayer::SetParams(const CStreamPlayerParam* param) {
    if (IsPlayback()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNeedStop);
        return false;
    }
    if (param == nullptr || param->hWnd == 0 || param->uChannelNo == static_cast<unsigned>(-1) ||
        (m_bKeepFileRecords && param->uChannelLSH == static_cast<unsigned>(-1))) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return false;
    }
    if (param != m_pParam.get()) {
        m_pParam.reset(param);
    }
    m_clipParam.iChannelLSH = static_cast<int>(param->uChannelLSH);
    m_clipParam.iStreamLSH = static_cast<int>(param->uStreamLSH);
    m_clipParam.strName1 = param->strGroupName;
    m_clipParam.strName2 = param->strCameraName;
    m_snapshotParam.iChannelLSH = m_clipParam.iChannelLSH;
    m_snapshotParam.iStreamLSH = m_clipParam.iStreamLSH;
    m_snapshotParam.strName1 = param->strGroupName;
    m_snapshotParam.strName2 = param->strCameraName;
    m_hWnd = param->hWnd;
    m_bParamSet = true;
    return true;
}

bool CStreamPlayer::SetPlaybackFiles(const std::vector<CPlaybackFile*>& files) {
    if (IsPlayback()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNeedStop);
        return false;
    }
    m_vecFiles = files;
    return true;
}

void CStreamPlayer::RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user) {
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (callback == m_pfnDrawFun && user == m_pDrawUser) {
        return;
    }
    m_pfnDrawFun = callback;
    m_pDrawUser = user;
    m_player.RegisterDrawFun(callback, user);
}

bool CStreamPlayer::IsPlayback() const { return m_iCurIndex != -1; }

CPlaybackFile* CStreamPlayer::GetCurPlayFile() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    const int index = m_iCurIndex;
    return index >= 0 && static_cast<size_t>(index) < m_vecFiles.size() ? m_vecFiles[static_cast<size_t>(index)]
                                                                        : nullptr;
}

time_t CStreamPlayer::GetOSDTime() {
    std::lock_guard<ZUL_CountedRecursiveMutex> lock(m_mutex);
    return IsPlayback() ? m_player.GetOSDTime() : -1;
}

bool CStreamPlayer::RefuseStart(long time, bool refused) {
    if (!m_bParamSet) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNoParam);
        return true;
    }
    (void)time;
    if (refused) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return true;
    }
    return false;
}

void CStreamPlayer::ApplyPlayPerformance() {
    const int skip = static_cast<int>(StreamPlayerOptions()->GetPlayPerformance());
    if (skip >= 0 && skip <= 2) {
        m_uSkipBFrames = static_cast<unsigned>(skip);
    }
}

bool CStreamPlayer::BeginPlaying() {
    if (!BeginThread()) {
        StopEverything();
        return false;
    }
    NotifyObservers(StatePlayStart);
    return true;
}

bool CStreamPlayer::StartPlayback(long time) {
    if (RefuseStart(time, time < 0)) {
        return false;
    }
    StopPlayback(false);
    ApplyPlayPerformance();
    if (LocateFileAndPlay(time)) {
        return BeginPlaying();
    }
    StopEverything();
    return false;
}

bool CStreamPlayer::StartPlayback(int index, long time) {
    if (RefuseStart(time, time < 0)) {
        return false;
    }
    if (index < 0 || static_cast<size_t>(index) >= m_vecFiles.size()) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return false;
    }
    StopPlayback(false);
    ApplyPlayPerformance();
    CPlaybackFile* entry = m_vecFiles[static_cast<size_t>(index)];
    std::unique_ptr<CPlaybackFile> copy(entry->Duplicate(entry->GetBegTime(), -1));
    // A network-storage record is opened by its own kind; its stream span stays.
    if (copy->GetFileType() == CPlaybackFile::TypeNASContinuous) {
        SetCurFile(std::shared_ptr<CPlaybackFile>(std::move(copy)));
    } else {
        SetCurFile(std::make_shared<CStreamBeginFile>(std::move(copy), time));
    }
    if (GetStreamAndPlayFile(m_spCurFile)) {
        m_iCurIndex = index;
        return BeginPlaying();
    }
    StopEverything();
    return false;
}

bool CStreamPlayer::LocateFileAndPlay(long time) {
    std::pair<unsigned long, long> found;
    if (!CPlaybackFile::FindFileAndPos(found, m_vecFiles, time)) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorNoFile);
        return false;
    }
    SetCurFile(std::shared_ptr<CPlaybackFile>(m_vecFiles[found.first]->Duplicate(found.second, -1)));
    if (!GetStreamAndPlayFile(m_spCurFile)) {
        return false;
    }
    m_iCurIndex = static_cast<int>(found.first);
    return true;
}

bool CStreamPlayer::PrepareOpen() {
    // Data still arriving from the previous file is dropped, not waited for.
    m_player.SetNoBlock(true);
    m_player.ClearBuf();
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (m_hFirstDataSem != nullptr) {
        ZUL_SemDestroy(&m_hFirstDataSem);
    }
    if (ZUL_SemCreate(&m_hFirstDataSem, 0) != 0) {
        m_hFirstDataSem = nullptr;
        return false;
    }
    return true;
}

void CStreamPlayer::AbandonOpen() {
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (m_hFirstDataSem != nullptr) {
        ZUL_SemDestroy(&m_hFirstDataSem);
    }
}

bool CStreamPlayer::WaitForFirstHeader(int userId, unsigned channel) {
    ZUL_SEM sem = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_semMutex);
        sem = m_hFirstDataSem;
    }
    // Only this thread destroys it, so waiting outside the lock is safe.
    const bool arrived = sem != nullptr && ZUL_SemTimedWait(&sem, kFirstHeaderWaitMs) == 0;
    AbandonOpen();
    if (!arrived) {
        m_player.SetNoBlock(true);
        m_stream.Stop();
        m_player.Stop();
        KELO_LOG(ERR,
                 "[tq][CStreamPlayer::GetStreamAndPlayFile]get stream timeout, max resonse time: %d, UserID; %d, "
                 "ChannelNo: %d.",
                 static_cast<int>(kFirstHeaderWaitMs), userId, static_cast<int>(channel));
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorGetStream);
        ClearIndexes();
        NotifyObservers(StateFirstDataTimeout);
        return false;
    }
    if (m_player.IsPlaying()) {
        return true;
    }
    KELO_LOG(ERR,
             "[tq][CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse time: %d, UserID; %d, "
             "ChannelNo: %d.",
             static_cast<int>(kFirstHeaderWaitMs), userId, static_cast<int>(channel));
    SetLastErrorCode(m_player.GetLastErrorCode());
    return false;
}

bool CStreamPlayer::GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file) {
    if (!PrepareOpen()) {
        KELO_LOG(ERR, "[tq]CStreamPlayer::GetStreamAndPlayFile, signal is less than the amount of resources");
        return false;
    }
    const int userId = m_pParam->iUserID;
    const unsigned channel = m_pParam->uChannelNo;
    if (userId == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorDeviceOffline);
        AbandonOpen();
        return false;
    }
    if (!m_stream.StartByTime(file, userId, channel)) {
        AbandonOpen();
        SetLastErrorCode(m_stream.GetLastErrorCode());
        return false;
    }
    return WaitForFirstHeader(userId, channel);
}

void CStreamPlayer::PlayBackStream(int /*playHandle*/, unsigned dataType, unsigned char* buffer, unsigned length,
                                   void* user) {
    auto* self = static_cast<CStreamPlayer*>(user);
    if (self == nullptr || buffer == nullptr) {
        return;
    }
    if (dataType == NET_DVR_STREAMDATA) {
        if (self->m_player.InputStreamData(buffer, length) == CPlayStream::InputDropped) {
            KELO_LOG(ERR,
                     "[WBN][CStreamPlayer::InputData]Skip input stream into movra to playback, due to the movra "
                     "buffer is full.");
        }
    } else if (dataType == NET_DVR_SYSHEAD) {
        self->OnStreamHeader(buffer, length);
    }
}

void CStreamPlayer::OnStreamHeader(const unsigned char* header, unsigned length) {
    std::lock_guard<std::mutex> lock(m_semMutex);
    const bool opening = m_hFirstDataSem != nullptr;
    if (opening || !m_player.IsEqualToStreamHead(header)) {
        // Play resets these three; a file change must not lose them.
        const int speed = m_player.GetSpeed();
        const bool sound = m_player.IsSoundOpened();
        const bool clipping = m_player.IsClipping();
        if (m_player.Play(header, length, m_hWnd.load(), false, false)) {
            CSystemCfg* options = StreamPlayerOptions();
            if (options->GetEnableHighlight()) {
                m_player.OpenIVS();
            } else {
                m_player.CloseIVS();
            }
            if (options->GetEnableVCARule()) {
                m_player.OpenSmartAnalyze();
            } else {
                m_player.CloseSmartAnalyze();
            }
            if (m_pfnDrawFun != nullptr) {
                m_player.RegisterDrawFun(m_pfnDrawFun, m_pDrawUser);
            }
            if (clipping) {
                m_player.StartClips(m_clipParam, m_tCurFileBegin.load());
            }
            if (sound) {
                m_player.OpenSound();
            }
            m_player.SetSpeedTo(speed);
            m_player.ThrowBFrame(m_uSkipBFrames);
        }
    }
    if (opening) {
        ZUL_SemPost(&m_hFirstDataSem);
    }
}

void CStreamPlayer::StopEverything() {
    if (m_bClipOn) {
        m_player.StopClips();
        m_bClipOn = false;
        NotifyObservers(StateClipStop);
    }
    m_player.Stop();
    m_stream.Stop();
    ClearIndexes();
}

bool CStreamPlayer::Run() {
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (m_stream.GetStreamPos() == 100 && m_player.GetSourceBufferRemain() == 0) {
        const int next = m_iCurIndex + 1;
        if (next < 0 || static_cast<size_t>(next) >= m_vecFiles.size()) {
            StopEverything();
            lock.unlock();
            NotifyObservers(StatePlayEnd);
            return false;
        }
        m_iCurIndex = next;
        SetCurFile(Unowned(m_vecFiles[static_cast<size_t>(next)]));
        if (GetStreamAndPlayFile(m_spCurFile)) {
            lock.unlock();
            NotifyObservers(StateFileChanged);
            return true;
        }
        StopEverything();
        lock.unlock();
        KELO_LOG(ERR,
                 "[tq][CStreamPlayer::Run] StatePlayException after get stream timeout, max resonse time: %d, "
                 "UserID; %d, ChannelNo: %d.",
                 static_cast<int>(kFirstHeaderWaitMs), m_pParam->iUserID, static_cast<int>(m_pParam->uChannelNo));
        NotifyObservers(StatePlayException);
        return false;
    }
    if (m_stream.GetStreamPos() == 200) {
        const int handle = m_stream.GetPlayHandle();
        StopEverything();
        lock.unlock();
        KELO_LOG(
            ERR,
            "[tq][CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() == 200. StreamHandle = [%d]",
            handle);
        NotifyObservers(StatePlayException);
        return false;
    }
    lock.unlock();
    return WaitForPeriod(kPassMs);
}

void CStreamPlayer::StopPlayback(bool exception) {
    StopAndReport(exception,
                  "[tq][CStreamPlayer::StopPlayback] StatePlayException after failed to CStreamPlayer::StopPlayback "
                  "with bException = true");
}

void CStreamPlayer::CollectEndedWorker() {
    if (!IsPlayback() && GetThreadId() != ZUL_Thread_GetSelfId()) {
        EndThread();
    }
}

void CStreamPlayer::StopAndReport(bool exception, const char* exceptionLine) {
    if (!IsPlayback()) {
        CollectEndedWorker();
        return;
    }
    EndThread();
    StopEverything();
    if (exception) {
        KELO_LOG(ERR, "%s", exceptionLine);
        NotifyObservers(StatePlayException);
    } else {
        NotifyObservers(StatePlayStop);
    }
}

bool CStreamPlayer::SetPlaybackTime(long time) {
    // Outside the lock, which an observer told of the end may wait for.
    CollectEndedWorker();
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    if (!IsPlayback()) {
        return StartPlayback(time);
    }
    if (time == -1) {
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, ErrorParam);
        return false;
    }
    if (LocateFileAndPlay(time)) {
        lock.unlock();
        NotifyObservers(StateFileChanged);
        return true;
    }
    const int index = m_iCurIndex;
    lock.unlock();
    EndThread();
    StopEverything();
    if (index == -1) {
        NotifyObservers(StatePlayStop);
    } else {
        KELO_LOG(ERR,
                 "[tq][CStreamPlayer::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay and "
                 "there is file left.");
        NotifyObservers(StatePlayException);
    }
    return false;
}

bool CStreamPlayer::Pause(bool pause) {
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    const bool before = m_player.IsPause();
    if (!m_player.Pause(pause)) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    const bool changed = m_player.IsPause() != before;
    lock.unlock();
    if (changed) {
        NotifyObservers(pause ? StatePause : StateResume);
    }
    return true;
}

namespace {

// A decoder control under the player's lock, reported after it.
template <class Control>
bool StreamPlayerControl(ZUL_CountedRecursiveMutex& mutex, CPlayStream& player, CBaseErrorCode& errors, Control control,
                         const std::function<void()>& report) {
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(mutex);
    if (!control(player)) {
        errors.SetLastErrorCode(player.GetLastErrorCode());
        return false;
    }
    lock.unlock();
    report();
    return true;
}

}  // namespace

bool CStreamPlayer::Fast() {
    return StreamPlayerControl(
        m_mutex, m_player, *this, [](CPlayStream& p) { return p.Fast(); }, [this]() { NotifyObservers(StateFast); });
}

bool CStreamPlayer::Slow() {
    return StreamPlayerControl(
        m_mutex, m_player, *this, [](CPlayStream& p) { return p.Slow(); }, [this]() { NotifyObservers(StateSlow); });
}

bool CStreamPlayer::Frame() {
    return StreamPlayerControl(
        m_mutex, m_player, *this, [](CPlayStream& p) { return p.Frame(); }, [this]() { NotifyObservers(StateFrame); });
}

bool CStreamPlayer::Normal() {
    return StreamPlayerControl(
        m_mutex, m_player, *this, [](CPlayStream& p) { return p.Normal(); },
        [this]() { NotifyObservers(StateNormal); });
}

int CStreamPlayer::SetSpeedTo(int level) {
    std::unique_lock<ZUL_CountedRecursiveMutex> lock(m_mutex);
    const int steps = m_player.SetSpeedTo(level);
    lock.unlock();
    if (steps > 0) {
        NotifyObservers(StateFast);
    } else if (steps < 0) {
        NotifyObservers(StateSlow);
    }
    return steps;
}

bool CStreamPlayer::RefreshPlay() { return m_player.RefreshPlay(); }

bool CStreamPlayer::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!m_player.SetDisplayRegion(left, top, right, bottom)) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::OpenSound() {
    // Under the header handler's lock: a file change in progress re-opens
    // the sound it found open, so the two must not interleave.
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (!m_player.OpenSound()) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::CloseSound() {
    std::lock_guard<std::mutex> lock(m_semMutex);
    return m_player.CloseSound();
}

bool CStreamPlayer::SetVolume(unsigned short volume) {
    std::lock_guard<std::mutex> lock(m_semMutex);
    if (!m_player.SetVolume(volume)) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::Snapshot() {
    if (!m_player.Snapshot(m_snapshotParam, std::string())) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    const tagSnapshotFileData shot = m_player.GetSnapshotFile();
    if (m_bKeepFileRecords) {
        m_struLastSnapshot = CSingleton<CFileMgr>::Instance()->AddSnapshotFile(
            shot.ChannelLSH, shot.StreamLSH, shot.CreateTime, shot.FileName, shot.FilePath, shot.FileSize);
    } else {
        m_struLastSnapshot = shot;
    }
    return true;
}

bool CStreamPlayer::StartClips() {
    if (m_bClipOn) {
        return true;
    }
    if (!m_player.StartClips(m_clipParam, m_spCurFile ? m_spCurFile->GetBegTime() : -1)) {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    m_bClipOn = true;
    NotifyObservers(StateClipStart);
    return true;
}

void CStreamPlayer::StopClips() {
    if (!m_bClipOn) {
        return;
    }
    m_player.StopClips();
    m_bClipOn = false;
    NotifyObservers(StateClipStop);
}

void CStreamPlayer::Update() {
    switch (m_player.GetState()) {
        case CObservablePlayStream::StateClipFinished: {
            const tagClipFileData clip = m_player.GetClipFile();
            if (m_bKeepFileRecords) {
                m_struLastClip = CSingleton<CFileMgr>::Instance()->AddClipFile(
                    clip.ChannelLSH, clip.StreamLSH, clip.FileType, clip.CreateTime, clip.FileName, clip.Picture,
                    clip.FilePath, clip.FileStartTime, clip.FileStopTime, clip.FileSize);
            } else {
                m_struLastClip = clip;
            }
            NotifyObservers(StateClipFile);
            break;
        }
        case CObservablePlayStream::StateClipFailed:
            m_bClipOn = false;
            NotifyObservers(StateClipFailed);
            NotifyObservers(StateClipStop);
            break;
        case CObservablePlayStream::StateSoundOpened:
            NotifyObservers(StateSoundOpened);
            break;
        case CObservablePlayStream::StateSoundClosed:
            NotifyObservers(StateSoundClosed);
            break;
        case CObservablePlayStream::StateVolumeChanged:
            NotifyObservers(StateVolumeChanged);
            break;
        default:
            break;
    }
}

}  // namespace Kelo7310
