#include "Playback/Private/PlayStream/CPlayStream.h"

#include <algorithm>
#include <cstring>

#include "Log/logmodule.h"
#include "Playback/MovraConvention.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSafeMapPointer.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

CSafeMapPointer<CPlayStream>& PlayStreamRegistry() { return *CSingleton<CSafeMapPointer<CPlayStream>>::Instance(); }

CSoundControler& PlayStreamSound() { return *CSingleton<CSoundControler>::Instance(); }

// Between two offers of a block the player refused.
constexpr uint64_t kInputRetryMs = 15;

}  // namespace

CPlayStream::CPlayStream() {
    // The registry is made before any decoder, so it outlives them all.
    PlayStreamRegistry();
    int port = -1;
    if (Movra4_GetPort(&port)) {
        m_iPort = port;
        PlayStreamRegistry().Add(port, this);
    }
}

CPlayStream::~CPlayStream() {
    Stop();
    // A data thread may still be inside an offer that Stop has just ended;
    // nothing of the decoder goes before it has left.
    {
        std::unique_lock<std::mutex> lock(m_mutexInput);
        m_condInput.wait(lock, [this]() { return m_iInputCalls == 0; });
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        m_pHistoryBuf.reset();
    }
    if (m_iPort >= 0) {
        PlayStreamRegistry().Remove(m_iPort);
        Movra4_FreePort(m_iPort);
        m_iPort = -1;
    }
}

bool CPlayStream::Fail(unsigned code) {
    SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_CLIENT, code);
    return false;
}

bool CPlayStream::FailPlayer() {
    KeepMovraError(*this, CErrorMgr::EMM_PLAYBACK, m_iPort);
    return false;
}

bool CPlayStream::Play(const unsigned char* header, unsigned headerLength, MOVRA_HWND window, bool noBlock,
                       bool realTime) {
    if (m_iPort < 0) {
        return Fail(ErrorNoPlayPort);
    }
    Stop();
    if (!Movra4_SetStreamOpenMode(m_iPort, realTime ? MOVRA4_STREAM_REALTIME : MOVRA4_STREAM_FILE) ||
        !Movra4_SetDisplayCallBack(m_iPort, &CPlayStream::DisplayCBFun) ||
        !Movra4_OpenStream(m_iPort, header, headerLength, kSourceBufferSize)) {
        return FailPlayer();
    }
    if (!Movra4_SetDisplayBuf(m_iPort, realTime ? 5 : 15)) {
        FailPlayer();
        Movra4_CloseStream(m_iPort);
        return false;
    }
    if (realTime) {
        Movra4_SetDisplayMode(m_iPort, 0);
    } else {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        if (!m_pHistoryBuf) {
            m_pHistoryBuf.reset(new unsigned char[kHistoryBufSize]());
        }
    }
    if (!Movra4_Play(m_iPort, window)) {
        FailPlayer();
        Movra4_Stop(m_iPort);
        Movra4_CloseStream(m_iPort);
        return false;
    }
    if (!realTime && header != nullptr && headerLength >= kStreamHeadSize) {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        std::memcpy(m_byStreamHead, header, kStreamHeadSize);
    }
    m_hPlayWnd = window;
    m_bNoBlock = noBlock;
    m_bRealTime = realTime;
    m_bPlaying = true;
    return true;
}

bool CPlayStream::Stop() {
    if (!m_bPlaying) {
        return true;
    }
    if (m_bSoundOpened) {
        PlayStreamSound().CloseSound(this);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexInput);
        m_bPlaying = false;
    }
    m_condInput.notify_all();
    Movra4_Stop(m_iPort);
    if (!Movra4_CloseStream(m_iPort)) {
        KELO_LOG(ERR, "[tq][CPlayStream::Stop]failed to Movra4_CloseStream, error code: %d",
                 static_cast<int>(Movra4_GetLastError(m_iPort)));
    }
    m_bPause = false;
    m_bOneByOne = false;
    m_iSpeed = 0;
    m_hPlayWnd = 0;
    m_dwThrowBFrame = 0;
    std::lock_guard<std::mutex> lock(m_mutexClip);
    std::memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    if (m_pHistoryBuf) {
        std::memset(m_pHistoryBuf.get(), 0, kHistoryBufSize);
    }
    return true;
}

int CPlayStream::InputStreamData(const unsigned char* data, unsigned length) {
    std::unique_lock<std::mutex> lock(m_mutexInput);
    if (!m_bPlaying) {
        return InputNotPlaying;
    }
    ++m_iInputCalls;
    bool taken = false;
    while (m_bPlaying) {
        lock.unlock();
        taken = Movra4_InputData(m_iPort, data, length) != 0;
        lock.lock();
        if (taken) {
            break;
        }
        if (m_bNoBlock) {
            break;
        }
        ZUL_WaitFor(m_condInput, lock, kInputRetryMs, [this]() { return !m_bPlaying; });
    }
    lock.unlock();
    int result = InputTaken;
    if (!taken) {
        // Dropped from a full buffer, or the decoder stopped before the
        // player took the block: either way the history does not have it.
        result = m_bPlaying ? InputDropped : InputNotPlaying;
    } else {
        std::lock_guard<std::mutex> clip(m_mutexClip);
        if (m_pHistoryBuf) {
            AppendHistoryLocked(data, length);
        }
    }
    // Told under the lock: once the destructor sees no offer under way, this
    // one touches nothing of the decoder any more.
    lock.lock();
    --m_iInputCalls;
    m_condInput.notify_all();
    return result;
}

void CPlayStream::AppendHistoryLocked(const unsigned char* data, unsigned length) {
    if (length >= kHistoryBufSize) {
        std::memcpy(m_pHistoryBuf.get(), data + (length - kHistoryBufSize), kHistoryBufSize);
        return;
    }
    unsigned char* history = m_pHistoryBuf.get();
    std::memmove(history, history + length, kHistoryBufSize - length);
    std::memcpy(history + (kHistoryBufSize - length), data, length);
}

bool CPlayStream::Pause(bool pause) {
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
    return true;
}

bool CPlayStream::Fast() {
    if (!m_bPlaying || m_iSpeed >= kMaxSpeed) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_Fast(m_iPort)) {
        return FailPlayer();
    }
    ++m_iSpeed;
    if (m_iSpeed == 1 && m_dwThrowBFrame == 0) {
        Movra4_ThrowBFrameNum(m_iPort, 1);
    } else if (m_iSpeed == kMaxSpeed && m_dwThrowBFrame < 2) {
        Movra4_ThrowBFrameNum(m_iPort, 2);
    }
    m_bPause = false;
    return true;
}

bool CPlayStream::Slow() {
    if (!m_bPlaying || m_iSpeed <= -kMaxSpeed) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_Slow(m_iPort)) {
        return FailPlayer();
    }
    --m_iSpeed;
    if (m_iSpeed == 0 && m_dwThrowBFrame == 0) {
        Movra4_ThrowBFrameNum(m_iPort, 0);
    } else if (m_iSpeed == kMaxSpeed - 1 && m_dwThrowBFrame < 2) {
        Movra4_ThrowBFrameNum(m_iPort, 1);
    }
    m_bPause = false;
    return true;
}

int CPlayStream::SetSpeedTo(int speed) {
    if (speed < -kMaxSpeed || speed > kMaxSpeed || !m_bPlaying) {
        return 0;
    }
    const int start = m_iSpeed;
    while (m_iSpeed != speed) {
        const bool stepped = m_iSpeed < speed ? Fast() : Slow();
        if (!stepped) {
            return speed - m_iSpeed;
        }
    }
    return speed - start;
}

bool CPlayStream::Frame() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_OneByOne(m_iPort)) {
        return FailPlayer();
    }
    m_bPause = false;
    m_bOneByOne = true;
    return true;
}

bool CPlayStream::Normal() {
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
    if (!Movra4_Play(m_iPort, m_hPlayWnd)) {
        return FailPlayer();
    }
    return true;
}

bool CPlayStream::ThrowBFrame(unsigned count) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_ThrowBFrameNum(m_iPort, count)) {
        return FailPlayer();
    }
    m_dwThrowBFrame = count;
    return true;
}

bool CPlayStream::SetDisplayBuf(unsigned frames) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return Movra4_SetDisplayBuf(m_iPort, frames) ? true : FailPlayer();
}

bool CPlayStream::RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return Movra4_RegisterDrawFun(m_iPort, callback, user) ? true : FailPlayer();
}

bool CPlayStream::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return MovraSetDisplayRegion(m_iPort, left, top, right, bottom) ? true : FailPlayer();
}

bool CPlayStream::GetPictureSize(int* width, int* height) {
    if (!m_bPlaying) {
        *width = 0;
        *height = 0;
        return Fail(ErrorNotPlaying);
    }
    return Movra4_GetPictureSize(m_iPort, width, height) ? true : FailPlayer();
}

time_t CPlayStream::GetOSDTime() {
    if (!m_bPlaying) {
        return -1;
    }
    return MovraOsdToLocal(Movra4_GetSpecialData(m_iPort));
}

int CPlayStream::GetPlayedTime() { return m_bPlaying ? static_cast<int>(Movra4_GetPlayedTime(m_iPort)) : 0; }

int CPlayStream::GetSourceBufferRemain() {
    return m_bPlaying ? static_cast<int>(Movra4_GetSourceBufferRemain(m_iPort)) : 0;
}

bool CPlayStream::ClearBuf() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    return Movra4_ResetSourceBuffer(m_iPort) ? true : FailPlayer();
}

bool CPlayStream::IsEqualToStreamHead(const unsigned char* header) {
    std::lock_guard<std::mutex> lock(m_mutexClip);
    return std::memcmp(header, m_byStreamHead, kStreamHeadSize) == 0;
}

bool CPlayStream::RenderPrivateData(int type, bool on) {
    return Movra4_RenderPrivateData(m_iPort, type, on ? 1 : 0) ? true : FailPlayer();
}

bool CPlayStream::OpenSmartAnalyze() { return RenderPrivateData(1, true); }

bool CPlayStream::CloseSmartAnalyze() { return RenderPrivateData(1, false); }

bool CPlayStream::OpenIVS() { return RenderPrivateData(2, true); }

bool CPlayStream::CloseIVS() { return RenderPrivateData(2, false); }

bool CPlayStream::OpenSound() {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    if (m_bSoundOpened) {
        return true;
    }
    CSoundControler& sound = PlayStreamSound();
    if (!sound.OpenSound(m_iPort, this)) {
        ErrorMgrSubModule sub = CErrorMgr::EMS_CLIENT;
        unsigned code = 0;
        sound.GetLastError().GetLastErrorCode(sub, code);
        SetLastErrorCode(CErrorMgr::EMM_PLAYBACK, sub, code);
        return false;
    }
    NotifyObservers(StateSoundOpened);
    m_bSoundOpened = true;
    return true;
}

bool CPlayStream::CloseSound() {
    if (!m_bPlaying || !m_bSoundOpened) {
        return false;
    }
    return PlayStreamSound().CloseSound(this);
}

bool CPlayStream::SetVolume(unsigned short volume) {
    if (!m_bPlaying || !m_bSoundOpened) {
        return Fail(ErrorNotPlaying);
    }
    PlayStreamSound().SetVolume(volume, this);
    NotifyObservers(StateVolumeChanged);
    return true;
}

unsigned short CPlayStream::GetVolume() const { return PlayStreamSound().GetVolume(); }

void CPlayStream::Update() {
    if (PlayStreamSound().GetState() == CObservableSoundControler::StateSoundClosed && m_bSoundOpened) {
        m_bSoundOpened = false;
        NotifyObservers(StateSoundClosed);
    }
}

void CPlayStream::DisplayCBFun(int port, char* frame, int size, int width, int height, int /*timeStamp*/, int frameType,
                               int /*reserved*/) {
    // The registry's lock is held only for the look-up; the decoder stays
    // valid because it stops its port before it leaves the registry.
    CPlayStream* stream = PlayStreamRegistry().Find(port);
    if (stream != nullptr) {
        stream->SnapshotInCallback(frame, size, width, height, frameType);
    }
}

void CPlayStream::SnapshotInCallback(char* frame, int size, int width, int height, int frameType) {
    std::lock_guard<std::mutex> lock(m_mutexSnapshot);
    if (!m_bSnapshotWaiting) {
        return;
    }
    m_bSnapshotSucceeded =
        Movra4_ConvertToJpegFile(frame, size, width, height, frameType, m_strSnapshotPath.c_str()) != 0;
    ZUL_SemPost(&m_hSnapshotSem);
    m_bSnapshotWaiting = false;
}

}  // namespace Kelo7310
