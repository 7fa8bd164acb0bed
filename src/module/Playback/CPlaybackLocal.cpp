#include "Playback/CPlaybackLocal.h"

#include <ctime>

#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Playback/MovraConvention.h"
#include "Public/FileNamePart.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSafeMapPointer.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"

namespace Kelo7310 {

namespace {

CSafeMapPointer<CPlaybackLocal>& PlaybackLocalRegistry() {
    return *CSingleton<CSafeMapPointer<CPlaybackLocal>>::Instance();
}

// Made before the program's main code runs, so it outlives every player.
CSafeMapPointer<CPlaybackLocal>& g_playbackLocalRegistry = PlaybackLocalRegistry();

CSoundControler& PlaybackLocalSound() { return *CSingleton<CSoundControler>::Instance(); }

}  // namespace

CPlaybackLocal::CPlaybackLocal() {
    int port = -1;
    if (Movra4_GetPort(&port)) {
        m_iPort = port;
        g_playbackLocalRegistry.Add(port, this);
    }
}

CPlaybackLocal::~CPlaybackLocal() {
    StopPlay();
    if (m_iPort >= 0) {
        g_playbackLocalRegistry.Remove(m_iPort);
        Movra4_FreePort(m_iPort);
        m_iPort = -1;
    }
}

bool CPlaybackLocal::Fail(unsigned code) {
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, code);
    return false;
}

bool CPlaybackLocal::FailPlayer() {
    KeepMovraError(*this, CErrorMgr::EMM_PLAYBACK, m_iPort);
    return false;
}

bool CPlaybackLocal::StartPlay(const std::string& path, MOVRA_HWND window) {
    if (m_iPort < 0) {
        return Fail(ErrorNotPlaying);
    }
    StopPlay();
    if (path.empty()) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_OpenFile(m_iPort, path.c_str())) {
        return FailPlayer();
    }
    unsigned begin = MOVRA4_OSD_UNKNOWN;
    unsigned end = MOVRA4_OSD_UNKNOWN;
    unsigned reserved = 0;
    if (!Movra4_SetFileEndCallback(m_iPort, &CPlaybackLocal::PlayEndCallBack, this) ||
        !Movra4_GetFileTimeEx(m_iPort, &begin, &end, &reserved)) {
        FailPlayer();
        // An open file would make every later start fail.
        Movra4_CloseFile(m_iPort);
        return false;
    }
    m_tFileBegin = MovraOsdToLocal(begin);
    m_tFileEnd = MovraOsdToLocal(end);
    m_dwFileLength = Movra4_GetFileTime(m_iPort);
    if (!Movra4_Play(m_iPort, window)) {
        FailPlayer();
        Movra4_CloseFile(m_iPort);
        return false;
    }
    Movra4_SetDisplayCallBack(m_iPort, &CPlaybackLocal::DisplayCBFun);
    m_hPlayWnd = window;
    m_bPlaying = true;
    m_strFilePath = path;
    NotifyObservers(StateStarted);
    return true;
}

bool CPlaybackLocal::StopPlay() {
    ZUL_AutoLock lock(m_mutex);
    if (!m_bPlaying) {
        return true;
    }
    if (m_bSoundOpened) {
        PlaybackLocalSound().CloseSound(this);
    }
    Movra4_SetDisplayCallBack(m_iPort, nullptr);
    Movra4_Stop(m_iPort);
    Movra4_CloseFile(m_iPort);
    m_iSpeed = 0;
    m_dwThrowBFrame = 0;
    m_bOneByOne = false;
    m_bPause = false;
    m_bPlaying = false;
    m_hPlayWnd = 0;
    NotifyObservers(StateStopped);
    return true;
}

int CPlaybackLocal::GetPlayedTime() const { return m_bPlaying ? static_cast<int>(Movra4_GetPlayedTime(m_iPort)) : 0; }

bool CPlaybackLocal::SetPlayPos(int percent) {
    if (!m_bPlaying || !Movra4_SetPlayPos(m_iPort, static_cast<float>(percent / 100.0))) {
        return false;
    }
    if (m_bPause || m_bOneByOne) {
        Movra4_OneByOne(m_iPort);
    }
    return true;
}

int CPlaybackLocal::GetPlayPos() const { return m_bPlaying ? static_cast<int>(Movra4_GetPlayPos(m_iPort) * 100) : 0; }

bool CPlaybackLocal::Pause(bool pause) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (pause == m_bPause) {
        return true;
    }
    if (!Movra4_Pause(m_iPort, pause ? 1 : 0)) {
        return FailPlayer();
    }
    m_bPause = pause;
    NotifyObservers(pause ? StatePaused : StateResumed);
    return true;
}

bool CPlaybackLocal::Frame() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_OneByOne(m_iPort)) {
        return FailPlayer();
    }
    m_bPause = false;
    m_bOneByOne = true;
    NotifyObservers(StateFrame);
    return true;
}

bool CPlaybackLocal::Fast() {
    if (!m_bPlaying || m_iSpeed >= kMaxSpeed) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_Fast(m_iPort)) {
        return FailPlayer();
    }
    ++m_iSpeed;
    if (m_iSpeed == kMaxSpeed && m_dwThrowBFrame <= 1) {
        Movra4_ThrowBFrameNum(m_iPort, 2);
    } else if (m_iSpeed == 1 && m_dwThrowBFrame == 0) {
        Movra4_ThrowBFrameNum(m_iPort, 1);
    }
    NotifyObservers(StateFast);
    return true;
}

bool CPlaybackLocal::Slow() {
    if (!m_bPlaying || m_iSpeed <= -kMaxSpeed) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_Slow(m_iPort)) {
        return FailPlayer();
    }
    --m_iSpeed;
    if (m_iSpeed == 0 && m_dwThrowBFrame == 0) {
        Movra4_ThrowBFrameNum(m_iPort, 0);
    } else if (m_iSpeed == kMaxSpeed - 1 && m_dwThrowBFrame <= 1) {
        Movra4_ThrowBFrameNum(m_iPort, 1);
    }
    NotifyObservers(StateSlow);
    return true;
}

bool CPlaybackLocal::Normal() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    Pause(false);
    bool stepped = true;
    while (stepped && m_iSpeed > 0) {
        stepped = Slow();
    }
    while (stepped && m_iSpeed < 0) {
        stepped = Fast();
    }
    m_bOneByOne = false;
    const bool played = Movra4_Play(m_iPort, m_hPlayWnd) != 0;
    NotifyObservers(StateNormal);
    return played ? true : FailPlayer();
}

bool CPlaybackLocal::ThrowBFrame(unsigned count) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_ThrowBFrameNum(m_iPort, count)) {
        return FailPlayer();
    }
    m_dwThrowBFrame = count;
    return true;
}

bool CPlaybackLocal::OpenSound() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (m_bSoundOpened) {
        return true;
    }
    if (!PlaybackLocalSound().OpenSound(m_iPort, this)) {
        return FailPlayer();
    }
    NotifyObservers(StateSoundOpened);
    m_bSoundOpened = true;
    return true;
}

bool CPlaybackLocal::CloseSound() {
    if (!m_bPlaying || !m_bSoundOpened) {
        return false;
    }
    return PlaybackLocalSound().CloseSound(this);
}

bool CPlaybackLocal::SetVolume(unsigned short volume) {
    if (!m_bPlaying || !m_bSoundOpened) {
        return Fail(ErrorNotPlaying);
    }
    PlaybackLocalSound().SetVolume(volume, this);
    NotifyObservers(StateVolumeChanged);
    return true;
}

unsigned short CPlaybackLocal::GetVolume() const { return PlaybackLocalSound().GetVolume(); }

void CPlaybackLocal::Update() {
    if (PlaybackLocalSound().GetState() == CObservableSoundControler::StateSoundClosed && m_bSoundOpened) {
        m_bSoundOpened = false;
        NotifyObservers(StateSoundClosed);
    }
}

time_t CPlaybackLocal::GetOSDTime() const {
    if (!m_bPlaying) {
        return -1;
    }
    return MovraOsdToLocal(Movra4_GetSpecialData(m_iPort));
}

std::string CPlaybackLocal::SnapshotFileName() const {
    std::string name = m_strFilePath;
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

bool CPlaybackLocal::IsSnapshotPending() const {
    std::lock_guard<std::mutex> lock(m_mutexSnapshot);
    return m_bSnapshotPending;
}

bool CPlaybackLocal::Snapshot(const std::string& path) {
    if (!m_bPlaying || m_bPause || m_bOneByOne) {
        return Fail(ErrorSnapshot);
    }
    const unsigned osd = Movra4_GetSpecialData(m_iPort);
    const std::string timeText = osd == MOVRA4_OSD_UNKNOWN
                                     ? std::string()
                                     : LocalTimeText(MovraOsdToLocal(osd), "%Y%m%d%H%M%S", "00000000000000");
    std::string target = path;
    if (target.empty()) {
        CSystemCfg* options = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        if (options == nullptr) {
            return Fail(ErrorSnapshot);
        }
        const int64_t wallMs = ZUL_GetWallTime();
        const time_t today = static_cast<time_t>(wallMs < 0 ? -1 : wallMs / 1000);
        const std::string folder = options->GetCaptureFile() + LocalTimeText(today, "%Y%m%d", "00000000") + "/";
        MakeFullPathDir(folder.c_str());
        target =
            folder + SnapshotFileName() + "_" + timeText + "_" + std::to_string(static_cast<long>(clock())) + ".jpg";
    }
    ZUL_SEM sem = nullptr;
    if (ZUL_SemCreate(&sem, 0) != 0) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexSnapshot);
        m_strSnapshotPath = target;
        m_hSnapshotSem = sem;
        m_bSnapshotOk = false;
        m_bSnapshotPending = true;
    }
    ZUL_SemTimedWait(&sem, kSnapshotTimeoutMs);
    bool written = false;
    {
        // A frame that came after the time ran out but before the request
        // was withdrawn still counts.
        std::lock_guard<std::mutex> lock(m_mutexSnapshot);
        written = m_bSnapshotOk;
        m_bSnapshotPending = false;
        m_hSnapshotSem = nullptr;
        ZUL_SemDestroy(&sem);
    }
    if (!written) {
        return FailPlayer();
    }
    return true;
}

bool CPlaybackLocal::RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return Movra4_RegisterDrawFun(m_iPort, callback, user) ? true : FailPlayer();
}

bool CPlaybackLocal::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return MovraSetDisplayRegion(m_iPort, left, top, right, bottom) ? true : FailPlayer();
}

void CPlaybackLocal::PlayEndCallBack(int /*port*/, void* user) {
    static_cast<CPlaybackLocal*>(user)->NotifyObservers(StateFileEnd);
}

void CPlaybackLocal::DisplayCBFun(int port, char* frame, int size, int width, int height, int /*timeStamp*/,
                                  int frameType, int /*reserved*/) {
    // The player stops its port before it leaves the registry, so the one
    // found here lives while its callback runs.
    CPlaybackLocal* player = g_playbackLocalRegistry.Find(port);
    if (player != nullptr) {
        player->SnapshotInCallback(frame, size, width, height, frameType);
    }
}

void CPlaybackLocal::SnapshotInCallback(char* frame, long size, long width, long height, long frameType) {
    std::lock_guard<std::mutex> lock(m_mutexSnapshot);
    if (!m_bSnapshotPending) {
        return;
    }
    m_bSnapshotOk =
        Movra4_ConvertToJpegFile(frame, static_cast<int>(size), static_cast<int>(width), static_cast<int>(height),
                                 static_cast<int>(frameType), m_strSnapshotPath.c_str()) != 0;
    ZUL_SemPost(&m_hSnapshotSem);
    m_bSnapshotPending = false;
}

}  // namespace Kelo7310
