/*
 * Plays one stream through a port of the player library and takes snapshots and clips from it.
 * Play opens the port with a stream header; InputStreamData then offers blocks to the player,
 * appends the accepted ones to a ring of recent data and, while clipping, to the clip file. A clip
 * starts from that ring and is split at key frames. Separate mutexes guard the running offers, the
 * ring with the clip state, and the snapshot request that the display callback answers. Closed
 * clip files are finished outside the clip lock, and the destructor waits for them.
 */
#include "Playback/Private/PlayStream/CPlayStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Dastrel.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/RecordedFile.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Public/FileNamePart.h"
#include "Public/KeloUtility.h"

#include "Log/logmodule.h"
#include "Playback/MovraConvention.h"
#include "PreviewEx/CSoundControler.h"
#include "Public/CSafeMapPointer.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

// Maps a port number to its decoder, because the library's display callback is handed the port and
// not the object.
CSafeMapPointer<CPlayStream>& PlayStreamRegistry() { return *CSingleton<CSafeMapPointer<CPlayStream>>::Instance(); }

CSoundControler& PlayStreamSound() { return *CSingleton<CSoundControler>::Instance(); }

// Between two offers of a block the player refused.
constexpr uint64_t kInputRetryMs = 15;

// Copies a text into a record's field, cut to the field's width.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    // One byte is kept for the terminator: an 8-byte field takes the first 7 characters of a
    // longer text.
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

CSystemCfg* PlayStreamOptions() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }

}  // namespace

// Shared by the decoders and read for each block of a running clip, so a new value counts from the
// next block on.
std::atomic<unsigned> CPlayStream::s_dwClipSplitSize{CPlayStream::kDefaultClipSplitSize};

CPlayStream::CPlayStream() {
    // The registry is made before any decoder, so it outlives them all.
    PlayStreamRegistry();
    int port = -1;
    // A decoder that gets no port can still be constructed; Play refuses a negative port with
    // ErrorNoPlayPort.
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
    // Stop returns at once when nothing plays, so it may not have waited for a file that another
    // thread is still finishing.
    WaitForClipFinishes();
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        CloseAnalyzeLocked();
        m_pHistoryBuf.reset();
        m_historyStart = 0;
    }
    if (m_iPort >= 0) {
        // The port leaves the registry before it is freed. In the other order the library could
        // give the number to a new decoder, whose entry would then be removed here.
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

// Opens the stream on the port, sets the display buffer and starts playing. A step that fails
// after the stream was opened closes it again, and m_bPlaying is set last, so InputStreamData
// offers nothing before the port is ready.
bool CPlayStream::Play(const unsigned char* header, unsigned headerLength, MOVRA_HWND window, bool noBlock,
                       bool realTime) {
    if (m_iPort < 0) {
        return Fail(ErrorNoPlayPort);
    }
    // A new header comes on the data thread, which must not wait for a clip
    // file the owner is finishing: that finish may need it to let the clock
    // move.
    StopPlaying(false);
    if (!Movra4_SetStreamOpenMode(m_iPort, realTime ? MOVRA4_STREAM_REALTIME : MOVRA4_STREAM_FILE) ||
        !Movra4_SetDisplayCallBack(m_iPort, &CPlayStream::DisplayCBFun) ||
        !Movra4_OpenStream(m_iPort, header, headerLength, kSourceBufferSize)) {
        return FailPlayer();
    }
    // A live stream queues 5 frames and a recorded one 15: a short queue keeps the delay small, a
    // long one evens out the supply.
    if (!Movra4_SetDisplayBuf(m_iPort, realTime ? 5 : 15)) {
        // The player's error is kept before the stream is closed, since a further library call may
        // replace it.
        FailPlayer();
        Movra4_CloseStream(m_iPort);
        return false;
    }
    if (realTime) {
        Movra4_SetDisplayMode(m_iPort, 0);
    } else {
        // The ring is allocated at the first recorded playback and reused by later ones.
        // InputStreamData skips history and clipping while there is none, and StartClips refuses.
        std::lock_guard<std::mutex> lock(m_mutexClip);
        if (!m_pHistoryBuf) {
            m_pHistoryBuf.reset(new unsigned char[kHistoryBufSize]());
            m_historyStart = 0;
        }
    }
    if (!Movra4_Play(m_iPort, window)) {
        FailPlayer();
        Movra4_Stop(m_iPort);
        Movra4_CloseStream(m_iPort);
        return false;
    }
    // The head is kept because each clip file begins with it and the analyser is opened with it.
    // The length check guards the fixed-size copy.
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

bool CPlayStream::Stop() { return StopPlaying(true); }

// Ends clip and sound while m_bPlaying is still set, as CloseSound refuses otherwise, then
// releases the blocked offers and stops the port. A caller that passes false does not wait for
// clip files being finished on other threads.
bool CPlayStream::StopPlaying(bool waitForClipFinishes) {
    if (!m_bPlaying) {
        return true;
    }
    EndClips(waitForClipFinishes);
    if (m_bSoundOpened) {
        PlayStreamSound().CloseSound(this);
    }
    {
        // The flag falls under the mutex of the waiting offers, so none can test it, miss the
        // notification below and go to sleep.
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
    // Head and ring are wiped so that a clip of the next stream cannot begin with data of this
    // one.
    std::lock_guard<std::mutex> lock(m_mutexClip);
    std::memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    if (m_pHistoryBuf) {
        std::memset(m_pHistoryBuf.get(), 0, kHistoryBufSize);
        m_historyStart = 0;
    }
    return true;
}

// Offers the block until the player takes it, playback stops or, with m_bNoBlock, the first
// refusal. The return value tells these three cases apart. m_iInputCalls counts the threads
// inside, which the destructor waits for.
int CPlayStream::InputStreamData(const unsigned char* data, unsigned length) {
    std::unique_lock<std::mutex> lock(m_mutexInput);
    if (!m_bPlaying) {
        return InputNotPlaying;
    }
    ++m_iInputCalls;
    bool taken = false;
    while (m_bPlaying) {
        // The mutex is free during the library call, so another thread can stop playback
        // meanwhile; the flag is tested again once the lock is back.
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
        // ClipsStream fills this under the clip lock when it has closed a file at a key frame. The
        // slow finishing follows after the lock is released, because ContinueSplitClip takes that
        // lock itself.
        ClipSplit split;
        {
            std::lock_guard<std::mutex> clip(m_mutexClip);
            if (m_pHistoryBuf) {
                AppendHistoryLocked(data, length);
                ClipsStream(data, length, split);
            }
        }
        if (split.pending) {
            ContinueSplitClip(split);
        }
    }
    // Told under the lock: once the destructor sees no offer under way, this
    // one touches nothing of the decoder any more.
    lock.lock();
    --m_iInputCalls;
    m_condInput.notify_all();
    return result;
}

// m_historyStart is both the oldest byte and the next place to write. In a ring of 10 with start
// 8, a block of 5 puts 2 bytes at the end and 3 at the front, and the start becomes 3.
void CPlayStream::AppendHistoryLocked(const unsigned char* data, unsigned length) {
    if (length >= kHistoryBufSize) {
        // A block at least as large as the ring replaces all of it; its last kHistoryBufSize bytes
        // stay, already in order.
        std::memcpy(m_pHistoryBuf.get(), data + (length - kHistoryBufSize), kHistoryBufSize);
        m_historyStart = 0;
        return;
    }
    unsigned char* history = m_pHistoryBuf.get();
    const size_t first = std::min<size_t>(length, kHistoryBufSize - m_historyStart);
    std::memcpy(history + m_historyStart, data, first);
    std::memcpy(history, data + first, length - first);
    m_historyStart = (m_historyStart + length) % kHistoryBufSize;
}

// Turns the ring so that its oldest byte lies at offset 0, because StartClips reads it straight
// through. With size 10 and start 3, bytes 3 to 9 come first, then 0 to 2.
void CPlayStream::LineUpHistoryLocked() {
    if (m_historyStart == 0) {
        return;
    }
    std::unique_ptr<unsigned char[]> ordered(new unsigned char[kHistoryBufSize]);
    const size_t older = kHistoryBufSize - m_historyStart;
    std::memcpy(ordered.get(), m_pHistoryBuf.get() + m_historyStart, older);
    std::memcpy(ordered.get() + older, m_pHistoryBuf.get(), m_historyStart);
    m_pHistoryBuf = std::move(ordered);
    m_historyStart = 0;
}

bool CPlayStream::Pause(bool pause) {
    if (!m_bPlaying) {
        return Fail(ErrorNotPlaying);
    }
    // Asking for the state already in force succeeds without a library call.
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
    // The level stays between -kMaxSpeed and kMaxSpeed. A step beyond the limit fails with the
    // same code as a stopped decoder.
    if (!m_bPlaying || m_iSpeed >= kMaxSpeed) {
        return Fail(ErrorNotPlaying);
    }
    if (!Movra4_Fast(m_iPort)) {
        return FailPlayer();
    }
    ++m_iSpeed;
    // Level 1 skips one B frame and the top level two. m_dwThrowBFrame is the count chosen through
    // ThrowBFrame, not the one set here, so a choice at least as high as the automatic count is
    // left in force.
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
    // The reverse of the steps in Fast: arriving at level 0 ends the skipping, and leaving the top
    // level goes back from two B frames to one.
    if (m_iSpeed == 0 && m_dwThrowBFrame == 0) {
        Movra4_ThrowBFrameNum(m_iPort, 0);
    } else if (m_iSpeed == kMaxSpeed - 1 && m_dwThrowBFrame < 2) {
        Movra4_ThrowBFrameNum(m_iPort, 1);
    }
    m_bPause = false;
    return true;
}

// Returns the levels travelled on success, so 3 for a change from -1 to 2. When a step fails it
// returns the levels still missing, and 0 when the speed is out of range, nothing plays or the
// speed is already set.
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
    // Stays set until Normal or a stop; Snapshot refuses while it is.
    m_bOneByOne = true;
    return true;
}

// Resumes, then walks the speed back to 0 level by level, so that the B-frame counts are taken
// back on the way. A failed step ends the walk, but the play call below is still made.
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
    // Remembered after the library accepted it, because Fast and Slow compare their own counts
    // with it.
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
    // Snapshot and StartClips take a negative result as no time on screen.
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

// The caller's header must hold at least kStreamHeadSize bytes, as that many are compared without
// a length check.
bool CPlayStream::IsEqualToStreamHead(const unsigned char* header) {
    std::lock_guard<std::mutex> lock(m_mutexClip);
    return std::memcmp(header, m_byStreamHead, kStreamHeadSize) == 0;
}

// Works on the port alone and does not ask for a running playback. Type 1 switches the smart
// analysis, type 2 the IVS overlay.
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
        // The controller's error is copied with its source, so that callers can read it from this
        // decoder.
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
    // m_bSoundOpened is not cleared here: Update does that, and tells the observers, when the
    // controller's state is closed.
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
        // Cleared before the observers are told, so one that calls CloseSound from its own update
        // is turned away instead of starting over.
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

// Runs for the displayed frames and leaves at once unless Snapshot has a request open. The
// conversion happens under the snapshot mutex, so Snapshot cannot withdraw the request or destroy
// the semaphore halfway through.
void CPlayStream::SnapshotInCallback(char* frame, int size, int width, int height, int frameType) {
    std::lock_guard<std::mutex> lock(m_mutexSnapshot);
    if (!m_bSnapshotWaiting) {
        return;
    }
    m_bSnapshotSucceeded =
        Movra4_ConvertToJpegFile(frame, size, width, height, frameType, m_strSnapshotPath.c_str()) != 0;
    // The woken thread must take the mutex before it reads the outcome, so it finds
    // m_bSnapshotWaiting already false.
    ZUL_SemPost(&m_hSnapshotSem);
    m_bSnapshotWaiting = false;
}

}  // namespace Kelo7310

namespace Kelo7310 {

tagSnapshotFileData CPlayStream::GetSnapshotFile() const {
    // Copied out under the lock, so a reader does not get a record that Snapshot has half
    // replaced.
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_mutexSnapshot));
    return m_struSnapshotFile;
}

tagClipFileData CPlayStream::GetClipFile() const {
    std::lock_guard<std::mutex> lock(m_mutexClipRecord);
    return m_struClipFile;
}

std::string CPlayStream::GetClipFinalPath() const {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_mutexClip));
    return m_strClipFinalPath;
}

std::string CPlayStream::GetClipFilePath() const {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_mutexClip));
    return m_strClipFilePath;
}

bool CPlayStream::IsSnapshotPending() const {
    std::lock_guard<std::mutex> lock(const_cast<std::mutex&>(m_mutexSnapshot));
    return m_bSnapshotWaiting;
}

// Leaves a request for the display callback and blocks for up to kSnapshotTimeoutMs. The picture
// comes from a frame displayed during the wait, which a paused or single-stepped playback does not
// bring by itself, so both are refused.
bool CPlayStream::Snapshot(const SnapshotParam& param, const std::string& path) {
    if (!m_bPlaying || m_bPause || m_bOneByOne) {
        return Fail(ErrorSnapshot);
    }
    const time_t osd = GetOSDTime();
    CSystemCfg* options = PlayStreamOptions();
    if (osd < 0 || options == nullptr) {
        return Fail(ErrorSnapshot);
    }
    const std::string folder = options->GetCaptureFile() + LocalTimeText(osd, "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(folder.c_str());
    // The clock() value tells apart pictures taken within the same displayed second.
    const std::string fileName = FileNamePart(param.strName1) + "_" + FileNamePart(param.strName2) + "_" +
                                 LocalTimeText(osd, "%Y%m%d%H%M%S", "00000000000000") + "_" +
                                 std::to_string(static_cast<long>(clock())) + ".jpg";
    const std::string target = path.empty() ? folder + fileName : path;

    ZUL_SEM sem = nullptr;
    if (ZUL_SemCreate(&sem, 0) != 0) {
        return Fail(ErrorSnapshot);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexSnapshot);
        m_hSnapshotSem = sem;
        m_strSnapshotPath = target;
        m_bSnapshotSucceeded = false;
        m_bSnapshotWaiting = true;
    }
    // The result of the wait is not needed: m_bSnapshotWaiting, read under the lock below, tells
    // whether a frame was served.
    ZUL_SemTimedWait(&sem, kSnapshotTimeoutMs);
    bool signalled = false;
    bool written = false;
    {
        // A frame converted after the time ran out but before the request
        // is withdrawn still counts; after this no callback posts.
        std::lock_guard<std::mutex> lock(m_mutexSnapshot);
        signalled = !m_bSnapshotWaiting;
        written = m_bSnapshotSucceeded;
        m_bSnapshotWaiting = false;
        m_hSnapshotSem = nullptr;
        ZUL_SemDestroy(&sem);
        if (written) {
            m_struSnapshotFile = tagSnapshotFileData();
            m_struSnapshotFile.ChannelLSH = static_cast<unsigned>(param.iChannelLSH);
            m_struSnapshotFile.StreamLSH = static_cast<unsigned>(param.iStreamLSH);
            m_struSnapshotFile.CreateTime = static_cast<long>(WallClockSeconds());
            CopyField(m_struSnapshotFile.FileName, fileName);
            CopyField(m_struSnapshotFile.FilePath, target);
            m_struSnapshotFile.FileSize = static_cast<unsigned>(LocalFileSize(target));
        }
    }
    // No frame came in time, which is the decoder's own error; a frame that could not be converted
    // is reported with the player's error instead.
    if (!signalled) {
        return Fail(ErrorSnapshot);
    }
    return written ? true : FailPlayer();
}

void CPlayStream::CloseAnalyzeLocked() {
    if (m_iAnalyzeHandle >= 0) {
        DastrelClose(m_iAnalyzeHandle);
        m_iAnalyzeHandle = -1;
    }
}

// Looks for the first key frame in the ring, opens the file, then writes the stream head and the
// ring from that frame on. The clip lock is held throughout, so no block can arrive between the
// ring's end and the next one written by ClipsStream. A second start during a clip returns true
// and changes nothing.
bool CPlayStream::StartClips(const ClipParam& param, long time) {
    std::lock_guard<std::mutex> lock(m_mutexClip);
    if (m_bRealTime || !m_bPlaying || !m_pHistoryBuf) {
        return Fail(ErrorNotPlaying);
    }
    if (m_bClipping) {
        return true;
    }
    LineUpHistoryLocked();
    m_iClipChannelLSH = param.iChannelLSH;
    m_iClipStreamLSH = param.iStreamLSH;
    m_strClipName1 = param.strName1;
    m_strClipName2 = param.strName2;
    // This analyser serves the search in the ring and is closed before returning; m_iAnalyzeHandle
    // is a separate one, for finding the split point.
    const int analyze = DastrelGetSafeHandle();
    if (analyze < 0) {
        return Fail(ErrorAnalyzeNoRes);
    }
    if (DastrelOpenStreamEx(analyze, m_byStreamHead, kStreamHeadSize) != DASTREL_OK) {
        KELO_LOG(ERR, "[tq][CPlayStream::StartClips]failed to DastrelOpenStreamEx");
    }
    // The folder's day comes from the caller's time, else from the key frame's date, else from the
    // time on screen.
    std::string day = time != -1 ? LocalTimeText(static_cast<time_t>(time), "%Y%m%d", "00000000") : std::string();

    // The clip begins decodable: with the history from its first key frame.
    std::vector<unsigned char> remainder;
    size_t fed = 0;
    bool found = false;
    // The ring is fed in pieces until a key frame turns up, and fed ends as the offset of the
    // first byte the analyser has not seen.
    while (!found && fed < kHistoryBufSize) {
        const unsigned piece = static_cast<unsigned>(std::min<size_t>(kClipScanPiece, kHistoryBufSize - fed));
        if (DastrelInputData(analyze, m_pHistoryBuf.get() + fed, piece) != DASTREL_OK) {
            break;
        }
        fed += piece;
        DASTREL_PACKET packet{};
        while (DastrelGetPacketEx(analyze, &packet) == DASTREL_OK) {
            if (packet.dwPacketType != DASTREL_PACKET_KEY) {
                continue;
            }
            found = true;
            if (day.empty()) {
                char text[16] = {0};
                // The remainders hold the text to eight digits, whatever numbers the packet
                // carries.
                std::snprintf(text, sizeof(text), "%04u%02u%02u", packet.dwYear % 10000, packet.dwMonth % 100,
                              packet.dwDay % 100);
                day = text;
            }
            unsigned char* tail = nullptr;
            unsigned tailSize = 0;
            if (DastrelGetTail(analyze, &tail, &tailSize) == DASTREL_OK && tail != nullptr) {
                remainder.assign(tail, tail + tailSize);
            }
            break;
        }
    }
    if (day.empty()) {
        const time_t osd = GetOSDTime();
        if (osd < 0) {
            DastrelClose(analyze);
            return Fail(ErrorNotPlaying);
        }
        day = LocalTimeText(osd, "%Y%m%d", "00000000");
    }
    CSystemCfg* options = PlayStreamOptions();
    if (options == nullptr) {
        DastrelClose(analyze);
        return Fail(ErrorOpenFile);
    }
    const std::string folder = options->GetVideoFile() + day + "/";
    MakeFullPathDir(folder.c_str());
    // A working name. FinishClipFile later stores the final path, which GetClipFinalPath returns.
    m_strClipFileName = FileNamePart(m_strClipName1) + "_" + FileNamePart(m_strClipName2) + "_" +
                        std::to_string(static_cast<long>(clock()));
    m_strClipFilePath = folder + m_strClipFileName;
    m_tClipStart = WallClockSeconds();
    if (!m_storage.StartStorage(m_strClipFilePath)) {
        SetLastErrorCode(m_storage.GetLastErrorCode());
        DastrelClose(analyze);
        return false;
    }
    try {
        m_storage.InputData(m_byStreamHead, kStreamHeadSize);
        m_dwClipSize = kStreamHeadSize;
        // The tail holds the bytes from the key frame up to fed. In a ring of 20 with 12 bytes fed
        // and the key frame at byte 6, the tail is bytes 6 to 11 and the ring adds 12 to 19.
        // Without a tail, the clip has just its head until the next block.
        if (!remainder.empty()) {
            m_storage.InputData(remainder.data(), static_cast<unsigned>(remainder.size()));
            m_storage.InputData(m_pHistoryBuf.get() + fed, static_cast<unsigned>(kHistoryBufSize - fed));
            m_dwClipSize += static_cast<unsigned>(remainder.size() + (kHistoryBufSize - fed));
        }
    } catch (const CStorageException&) {
        AbandonClipLocked(false);
        DastrelClose(analyze);
        return Fail(ErrorOpenFile);
    }
    m_bClipping = true;
    // Numbers the clips, so that ContinueSplitClip can tell whether the clip it split is still the
    // running one.
    ++m_uClipRun;
    DastrelClose(analyze);
    return true;
}

// Closes and deletes the partial file and resets the clip state. Callers pass false when they
// report the failure themselves.
void CPlayStream::AbandonClipLocked(bool notify) {
    try {
        // A failure to close no longer matters, as the file is deleted below.
        m_storage.StopStorage(std::string());
    } catch (const CStorageException&) {
    }
    m_bClipping = false;
    m_dwClipSize = 0;
    CloseAnalyzeLocked();
    if (!m_strClipFilePath.empty()) {
        ZUL_DeleteFile(m_strClipFilePath.c_str());
    }
    if (notify) {
        NotifyObservers(StateClipFailed);
    }
}

// Appends blocks to the file up to the split size. Beyond it, the file keeps growing until a key
// frame appears, because the next file has to begin with one to be decodable.
void CPlayStream::ClipsStream(const unsigned char* data, unsigned length, ClipSplit& split) {
    if (!m_bClipping || m_bClipSplitting) {
        return;
    }
    try {
        // The sum is made in 64 bits; in 32 bits a size of 4294967290 plus 10 would wrap to 4 and
        // pass the test.
        if (static_cast<uint64_t>(m_dwClipSize) + length <= s_dwClipSplitSize) {
            m_storage.InputData(data, length);
            m_dwClipSize += length;
            return;
        }
        // Made at the first block beyond the limit and kept for the following ones, so a key frame
        // spread over several blocks is still recognised.
        if (m_iAnalyzeHandle < 0) {
            m_iAnalyzeHandle = DastrelGetSafeHandle();
            if (m_iAnalyzeHandle < 0) {
                AbandonClipLocked(true);
                return;
            }
            DastrelOpenStreamEx(m_iAnalyzeHandle, m_byStreamHead, kStreamHeadSize);
        }
        DastrelInputData(m_iAnalyzeHandle, data, length);
        std::vector<unsigned char> remainder;
        bool found = false;
        DASTREL_PACKET packet{};
        while (DastrelGetPacketEx(m_iAnalyzeHandle, &packet) == DASTREL_OK) {
            if (packet.dwPacketType != DASTREL_PACKET_KEY) {
                continue;
            }
            unsigned char* tail = nullptr;
            unsigned tailSize = 0;
            if (DastrelGetTail(m_iAnalyzeHandle, &tail, &tailSize) == DASTREL_OK && tail != nullptr) {
                remainder.assign(tail, tail + tailSize);
                found = true;
            }
            break;
        }
        // A key frame that began in an earlier block is already in this
        // file; the next one gets all of it again.
        const unsigned before =
            found ? (remainder.size() < length ? length - static_cast<unsigned>(remainder.size()) : 0) : length;
        // Of a 100-byte block with a 30-byte remainder, 70 bytes end this file and 30 start the
        // next. A remainder of 150 leaves nothing to write here, and without a key frame all 100
        // are written.
        m_storage.InputData(data, before);
        m_dwClipSize += before;
        if (!found) {
            return;
        }
        m_storage.StopStorage(std::string());
        // The next file opens under the same name once this one has been
        // renamed, which InputStreamData does after letting the lock go.
        split.pending = true;
        split.run = m_uClipRun;
        // Taken before m_dwClipSize is reset, since the record's file size comes from it.
        split.closed = TakeClosedClipLocked();
        split.remainder = std::move(remainder);
        m_bClipSplitting = true;
        m_dwClipSize = 0;
        CloseAnalyzeLocked();
    } catch (const CStorageException&) {
        AbandonClipLocked(true);
    }
}

// Second half of a split, run by the data thread without the clip lock: finishes the closed file,
// then reopens the working path with the head and the remainder. The blocks after it wait for this
// thread to return, so the next file has no gap.
void CPlayStream::ContinueSplitClip(ClipSplit& split) {
    const bool named = FinishClipFile(split.closed, false) == FinishDone;
    bool reopenFailed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        m_bClipSplitting = false;
        // A stop while the file was finished ended the clip with it; a clip
        // started after that one has files of its own.
        const bool sameClip = m_bClipping && m_uClipRun == split.run;
        if (!named) {
            ZUL_DeleteFile(split.closed.path.c_str());
            if (sameClip) {
                m_bClipping = false;
                CloseAnalyzeLocked();
            }
        } else if (sameClip) {
            try {
                if (!m_storage.StartStorage(m_strClipFilePath)) {
                    m_bClipping = false;
                    reopenFailed = true;
                } else {
                    m_storage.InputData(m_byStreamHead, kStreamHeadSize);
                    m_storage.InputData(split.remainder.data(), static_cast<unsigned>(split.remainder.size()));
                    m_dwClipSize = kStreamHeadSize + static_cast<unsigned>(split.remainder.size());
                }
            } catch (const CStorageException&) {
                AbandonClipLocked(false);
                reopenFailed = true;
            }
        }
    }
    // The observers are told after the lock is released, first about the closed file and then, if
    // it could not be opened, about the next one.
    NotifyObservers(named ? StateClipFinished : StateClipFailed);
    if (reopenFailed) {
        NotifyObservers(StateClipFailed);
    }
    FinishedClipFile();
}

// Copies what finishing needs, so that a clip started meanwhile cannot change it. Each call raises
// m_iClipFinishes and must be matched by one FinishedClipFile, or WaitForClipFinishes would not
// return.
CPlayStream::ClosedClip CPlayStream::TakeClosedClipLocked() {
    ClosedClip closed;
    closed.name = m_strClipFileName;
    closed.path = m_strClipFilePath;
    closed.channelLSH = m_iClipChannelLSH;
    closed.streamLSH = m_iClipStreamLSH;
    closed.start = m_tClipStart;
    closed.size = m_dwClipSize;
    ++m_iClipFinishes;
    return closed;
}

void CPlayStream::FinishedClipFile() {
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        --m_iClipFinishes;
    }
    m_condClip.notify_all();
}

void CPlayStream::WaitForClipFinishes() {
    std::unique_lock<std::mutex> lock(m_mutexClip);
    // A wait on the clock without an end: the finish it waits for itself
    // waits on the clock for a thumbnail, so this thread holds nothing up.
    ZUL_WaitUntil(m_condClip, lock, UINT64_MAX, [this]() { return m_iClipFinishes == 0; });
}

// Has the closed file renamed and checked, then publishes its record. With needPlayable an
// unplayable file is refused, which EndClips asks for and a split does not. On failure the file is
// left for the caller to delete.
CPlayStream::FinishResult CPlayStream::FinishClipFile(const ClosedClip& closed, bool needPlayable) {
    SRecordedFile finished;
    switch (FinishRecordedFile(closed.name, closed.path, needPlayable, "[tq][CPlayStream::FinishClipFile]", finished)) {
        case ERecordedFinish::NotPlayable:
            return FinishNotPlayable;
        case ERecordedFinish::RenameFailed:
            return FinishRenameFailed;
        case ERecordedFinish::Done:
            break;
    }
    const std::string& name = finished.name;
    const std::string& path = finished.path;
    // A clip whose thumbnail cannot be made is still a good recording: it
    // is kept, with no picture in its record.
    const std::string picture = finished.thumbnail ? finished.picture : std::string();
    const time_t begin = finished.begin;
    const time_t end = finished.end;
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        m_strClipFinalPath = path;
    }
    tagClipFileData record;
    record.ChannelLSH = static_cast<unsigned>(closed.channelLSH);
    record.StreamLSH = static_cast<unsigned>(closed.streamLSH);
    record.FileType = tagClipFileData::Download;
    // The moment the clip was started; files split from one clip share it.
    record.CreateTime = static_cast<long>(closed.start);
    CopyField(record.FileName, name);
    CopyField(record.Picture, picture);
    CopyField(record.FilePath, path);
    record.FileStartTime = static_cast<long>(begin);
    record.FileStopTime = static_cast<long>(end);
    record.FileSize = closed.size;
    // The record is filled first and replaced in one assignment, so GetClipFile returns a whole
    // one. The clip mutex was released above, so the two are not held together.
    std::lock_guard<std::mutex> recordLock(m_mutexClipRecord);
    m_struClipFile = record;
    return FinishDone;
}

void CPlayStream::StopClips() { EndClips(true); }

// Closes the running clip under the lock, then finishes the file and tells the observers without
// it. When a split is under way, it merely switches clipping off and leaves the file and its
// report to ContinueSplitClip.
void CPlayStream::EndClips(bool waitForOthers) {
    ClosedClip closed;
    bool finish = false;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexClip);
        if (!m_bRealTime && m_bClipping) {
            if (m_bClipSplitting) {
                // The data thread is finishing the file it closed at a key
                // frame; with clipping off it opens no next one.
                m_bClipping = false;
                CloseAnalyzeLocked();
            } else {
                try {
                    m_storage.StopStorage(std::string());
                    closed = TakeClosedClipLocked();
                    finish = true;
                    m_bClipping = false;
                    m_dwClipSize = 0;
                    CloseAnalyzeLocked();
                } catch (const CStorageException&) {
                    AbandonClipLocked(false);
                    failed = true;
                }
            }
        }
    }
    if (failed) {
        NotifyObservers(StateClipFailed);
    }
    if (finish) {
        // An unplayable or unnamable clip is a failed one: the player says so
        // rather than reporting a clean stop.
        if (FinishClipFile(closed, true) == FinishDone) {
            NotifyObservers(StateClipFinished);
        } else {
            ZUL_DeleteFile(closed.path.c_str());
            NotifyObservers(StateClipFailed);
        }
        // Comes after the notification, so a thread waiting for the finishes goes on when the
        // observers have been told.
        FinishedClipFile();
    }
    // This call's own finish has been counted off by now; otherwise the wait would be for itself.
    if (waitForOthers) {
        WaitForClipFinishes();
    }
}

}  // namespace Kelo7310
