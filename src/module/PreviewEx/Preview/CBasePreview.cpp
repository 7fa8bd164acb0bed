/*
 * Runs one live picture from joining the stream to leaving it. StartPreview ends the previous run,
 * reads the options and joins the shared stream. Data then comes back through InputData, where a
 * new header opens the decoder by way of Replay and later packets feed the decoder and the
 * recorder. Notifications from those parts arrive in Update and leave as this object's own states.
 * m_bPreviewing and m_bHidden are atomic because the data thread reads them without m_mutex;
 * m_mutexFiles guards the latest snapshot and clip records. Stopping goes in the order recorder,
 * sound, stream, decoder.
 */
#include "PreviewEx/Preview/CBasePreview.h"

#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "Playback/CPlaybackLocal.h"
#include "Public/CSingleton.h"
#include "Public/FileNamePart.h"
#include "Public/KeloUtility.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

CSystemCfg* PreviewOptions() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }

// Whole seconds from a millisecond clock: 1500 becomes 1. A negative reading is mapped to -1
// explicitly, because integer division would turn -500 into 0, which is a valid time.
time_t PreviewNow() {
    const int64_t wallMs = ZUL_GetWallTime();
    return static_cast<time_t>(wallMs < 0 ? -1 : wallMs / 1000);
}

// The error_code overload keeps a missing or unreadable file from throwing; its size is then
// reported as 0.
unsigned long long PreviewFileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<unsigned long long>(size);
}

// The thumbnail beside a record file: its extension (from the last dot)
// becomes ".jpg".
std::string ThumbnailPathOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot counts only after the last slash: "/rec/a.mp4" gives "/rec/a.jpg", while "/rec.d/a"
    // has no extension and gives "/rec.d/a.jpg".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + ".jpg";
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CBasePreview::CBasePreview() {
    // All-ones numbers mark that no snapshot has been taken yet, so GetSnapshotFile can be called
    // before the first one.
    m_struSnapshotFile.LSH = static_cast<unsigned>(-1);
    m_struSnapshotFile.ChannelLSH = static_cast<unsigned>(-1);
    m_struSnapshotFile.StreamLSH = static_cast<unsigned>(-1);
    RegisterWith(&m_realStream);
    RegisterWith(&m_playStream);
    RegisterWith(&m_record);
    m_record.SetClosedFileHandler([this](const std::string& path) { OnRecordFileClosed(path); });
}

CBasePreview::~CBasePreview() {
    // Done before m_mutex is taken, as in StopPreview, so closing the last file does not run under
    // this lock.
    m_record.StopRecord();
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        StopLocked();
        m_bEnable = false;
    }
    DetachParts();
}

void CBasePreview::DetachParts() {
    // Subclass destructors call this before the base destructor does; call_once turns the later
    // call into a no-op.
    std::call_once(m_detached, [this] {
        m_record.SetClosedFileHandler(nullptr);
        UnregisterWith(&m_record);
        UnregisterWith(&m_playStream);
        UnregisterWith(&m_realStream);
    });
}

// Stores the error for the caller to read and returns false, so that a failing path can be written
// as one return statement.
bool CBasePreview::Fail(unsigned int subModule, unsigned int code) {
    SetLastErrorCode(CErrorMgr::EMM_PREVIEW, static_cast<CErrorMgr::ErrorMgrSubModule>(subModule), code);
    return false;
}

// An option outside 0 to 2, or missing options, leaves the value already in the member, at first 0
// for m_dwThrowBFrame and 15 for m_dwDisplayBuf. A network option of 1, for example, selects 7.
// The values reach the decoder in Replay, so a change made during a preview waits for the next
// start.
void CBasePreview::ReadPerformanceOptions() {
    CSystemCfg* options = PreviewOptions();
    if (options == nullptr) {
        return;
    }
    const int play = static_cast<int>(options->GetPlayPerformance());
    if (play >= 0 && play <= 2) {
        m_dwThrowBFrame = static_cast<unsigned>(play);
    }
    static const unsigned kDisplayFrames[3] = {3, 7, 15};
    const int network = static_cast<int>(options->GetNetworkPerformance());
    if (network >= 0 && network <= 2) {
        m_dwDisplayBuf = kDisplayFrames[network];
    }
}

bool CBasePreview::StartPreview(MOVRA_HWND window) {
    std::unique_lock<std::recursive_mutex> lock(m_mutex);
    if (!m_bEnable) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorUnknown);
    }
    // A second start is a restart: the old run ends completely, with its AfterPreview and stop
    // notification, before BeforPreview is asked. m_mutex is already held here, which works
    // because it is recursive.
    StopPreview();
    if (!BeforPreview()) {
        return false;
    }
    ReadPerformanceOptions();
    m_hPlayWnd = window;
    // The caller registers its drawing again once the preview runs.
    m_pDrawFun = nullptr;
    m_nDrawUser = nullptr;
    m_bHidden = false;
    lock.unlock();

    RealStreamParam param;
    if (!GetRealStreamParam(param)) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorUnknown);
    }

    lock.lock();
    // Set before the stream starts: its first header may arrive before the
    // join returns, and only a previewing object opens its decoder.
    m_bPreviewing = true;
    bool started = false;
    m_realStream.StartTakeStream(started, this, param);
    // Takes back the early flag when the join failed, so later calls do not treat this object as
    // previewing.
    m_bPreviewing = started;
    if (!started) {
        return Fail(static_cast<unsigned>(m_realStream.GetSubModule()),
                    static_cast<unsigned>(m_realStream.GetLastErrorCode()));
    }
    lock.unlock();
    // Sent after this function's lock is released, so observers on other threads' locks are not
    // waited for while m_mutex is held here.
    NotifyObservers(StatePreviewStarted, ZUL_Thread_GetSelfId());
    return true;
}

bool CBasePreview::StopLocked() {
    if (!m_bPreviewing) {
        return false;
    }
    m_playStream.CloseSound();
    // Cleared before the stream is left: a header that still arrives meanwhile finds the flag
    // false in Replay and cannot open the decoder again. The decoder is stopped last, once the
    // stream has been left.
    m_bPreviewing = false;
    // The decoder was opened not to block, so no data thread waits in it
    // while the stream below is left.
    m_realStream.StopTakeStream(this);
    m_playStream.Stop();
    return true;
}

void CBasePreview::StopPreview() {
    // Runs even when nothing is previewing, and ahead of this function's own lock.
    m_record.StopRecord();
    bool stopped;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        stopped = StopLocked();
    }
    // A call on an idle object ends here without AfterPreview or a notification, which is why
    // StartPreview and Disable can call this freely.
    if (stopped) {
        AfterPreview();
        NotifyObservers(StatePreviewStopped, ZUL_Thread_GetSelfId());
    }
}

void CBasePreview::Disable() {
    StopPreview();
    // StartPreview refuses from here on until a subclass calls SetEnable(true).
    m_bEnable = false;
}

bool CBasePreview::Display(bool show) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_bPreviewing) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorUnknown);
    }
    // The decoder is already as asked: show true with no pause, or show false with a pause. The
    // mirror flag is still set again, in case it differs.
    if (show == !m_playStream.IsPause()) {
        m_bHidden = !show;
        return true;
    }
    if (!show) {
        // Before the pause, so no more data goes to the decoder meanwhile.
        m_bHidden = true;
    }
    // Drops what is still buffered, so that a resumed picture does not begin with frames from
    // before the change.
    m_playStream.ClearBuf();
    if (!m_playStream.Pause(!show)) {
        // The pause state did not change as asked, so the flag is read back from the decoder
        // rather than assumed.
        m_bHidden = m_playStream.IsPause();
        return Fail(CErrorMgr::EMS_CLIENT, m_playStream.GetLastErrorNumber());
    }
    // When showing, the flag is cleared here, after the decoder resumed; until then InputData
    // keeps packets away from the paused decoder.
    m_bHidden = !show;
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom) {
    if (!m_playStream.SetDisplayRegion(left, top, right, bottom)) {
        return Fail(CErrorMgr::EMS_CLIENT, m_playStream.GetLastErrorNumber());
    }
    return true;
}

bool CBasePreview::RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user) {
    // Remembered before the decoder is tried, so that even after a failure Replay registers the
    // callback when the next header opens the decoder.
    m_pDrawFun = callback;
    m_nDrawUser = user;
    if (m_playStream.RegisterDrawFun(callback, user)) {
        return true;
    }
    const uint64_t code = m_playStream.GetLastErrorCode();
    if (code == 0) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorNoResource);
    }
    // The decoder's error is one packed value; the low 16 bits of its module part are passed on as
    // the sub module.
    return Fail(CErrorMgr::ModuleCodeOf(code) & 0xFFFFu, CErrorMgr::NumberOf(code));
}

// Opens the decoder with a new header and puts this preview's settings back on it: pause,
// overlays, sound, B-frame level, display buffer and drawing callback. Code that adds a decoder
// setting which must outlive a reconnect has to apply it here too.
bool CBasePreview::Replay(const unsigned char* header, bool sound) {
    if (!m_bPreviewing) {
        return false;
    }
    if (!m_playStream.Play(header, CRealStream::kHeadSize, m_hPlayWnd, true, true)) {
        return false;
    }
    if (m_bHidden) {
        // A reconnect while hidden keeps the window hidden.
        m_playStream.Pause(true);
    }
    if (CSystemCfg* options = PreviewOptions()) {
        if (options->GetEnableHighlight()) {
            m_playStream.OpenIVS();
        } else {
            m_playStream.CloseIVS();
        }
        // EnableVCARule: the rule overlay of the smart analysis.
        if (options->GetEnableVCARule()) {
            m_playStream.OpenSmartAnalyze();
        } else {
            m_playStream.CloseSmartAnalyze();
        }
    }
    if (sound) {
        m_playStream.OpenSound();
    }
    m_playStream.ThrowBFrame(m_dwThrowBFrame);
    m_playStream.SetDisplayBuf(m_dwDisplayBuf);
    return m_playStream.RegisterDrawFun(m_pDrawFun.load(), m_nDrawUser.load());
}

// Packets of type DataHeader describe the stream and go to the decoder through Replay, while the
// others are fed to it as data. The recorder is served separately below, so a hidden window does
// not interrupt a recording.
void CBasePreview::InputData(const unsigned char* data, unsigned int length, int type) {
    if (type == DataHeader) {
        if (length >= static_cast<unsigned>(CRealStream::kHeadSize)) {
            std::memcpy(m_byLastHead, data, CRealStream::kHeadSize);
            // A rejoin that brings the header the decoder already runs on keeps it open, with its
            // picture and settings.
            if (m_playStream.IsEqualToStreamHead(data)) {
                KELO_LOG(DBG, "[tq][CBasePreview::InputData]same stream head");
            } else {
                // The sound state is read before Replay reopens the decoder, so that sound which
                // was on comes back on.
                Replay(data, m_playStream.IsSoundOpened());
            }
        }
    } else if (!m_bHidden) {
        m_playStream.InputStreamData(data, length);
    }
    if (m_record.IsRecording()) {
        if (!m_record.IsHeaderWritten()) {
            // The file needs its header first. If a data packet comes first, the remembered header
            // is written and the packet follows below; if the packet is itself a header, it is
            // written here and the return keeps it from being written twice.
            m_record.InputHeader(type == DataHeader ? data : m_byLastHead,
                                 type == DataHeader ? length : static_cast<unsigned>(CRealStream::kHeadSize));
            if (type == DataHeader) {
                return;
            }
        }
        m_record.InputData(data, length, type);
    }
}

tagSnapshotFileData CBasePreview::GetSnapshotFile() {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    return m_struSnapshotFile;
}

tagClipFileData CBasePreview::GetClipFile() {
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    return m_struClipFile;
}

bool CBasePreview::Snapshot() {
    if (!m_bPreviewing) {
        return false;
    }
    PreviewSnapshotParam param;
    if (!GetSnapshotParam(param)) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorUnknown);
    }
    CSystemCfg* options = PreviewOptions();
    const time_t now = PreviewNow();
    // The configured folder and the date are joined as they are, with no separator added between
    // them. Without options the path is relative, such as "20240305/".
    const std::string folder = (options != nullptr ? options->GetCaptureFile() : std::string()) +
                               LocalTimeText(now, "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(folder.c_str());
    // Camera and group names come from users and devices: they must stay
    // one component of the name.
    const std::string fileName = FileNamePart(param.strStreamName) + "_" + FileNamePart(param.strGroupName) + "_" +
                                 LocalTimeText(now, "%Y%m%d%H%M%S", "00000000000000") + "_" +
                                 std::to_string(static_cast<long>(clock())) + ".jpg";
    const std::string path = folder + fileName;
    if (!TakeSnapshot(param, path)) {
        return false;
    }
    // Registered after the picture is on disk, because the file size goes into the record.
    const tagSnapshotFileData record = CSingleton<CFileMgr>::Instance()->AddSnapshotFile(
        static_cast<unsigned>(param.iChannelLSH), static_cast<unsigned>(param.iStreamLSH), static_cast<long>(now),
        fileName, path, static_cast<unsigned>(PreviewFileSize(path)));
    // Held just for the copy, so readers of the last snapshot do not wait for the device or the
    // disk.
    std::lock_guard<std::mutex> lock(m_mutexFiles);
    m_struSnapshotFile = record;
    return true;
}

bool CBasePreview::TakeSnapshot(const PreviewSnapshotParam& param, const std::string& path) {
    // The device's own picture is better than the decoded one.
    NET_DVR_JPEGPARA jpeg;
    jpeg.wPicSize = 2;
    jpeg.wPicQuality = 0;
    // Filled by the device attempt but not reported: a failure there leads to the decoder, and the
    // error the caller sees is the decoder's.
    DWORD deviceError = 0;
    if (CChanelPicture::SnapshotFromDevice(deviceError, param.iUserID, param.iChannelNo,
                                           static_cast<unsigned>(param.iChannelLSH), jpeg, path)) {
        return true;
    }
    SnapshotParam decoderParam;
    decoderParam.iChannelLSH = param.iChannelLSH;
    decoderParam.iStreamLSH = param.iStreamLSH;
    decoderParam.strName1 = param.strStreamName;
    decoderParam.strName2 = param.strGroupName;
    if (!m_playStream.Snapshot(decoderParam, path)) {
        return Fail(CErrorMgr::EMS_PLAYER, m_playStream.GetLastErrorNumber());
    }
    return true;
}

bool CBasePreview::StartRecord() {
    PreviewRecordParam param;
    if (!m_bPreviewing || !GetRecordParam(param)) {
        return Fail(CErrorMgr::EMS_CLIENT, ErrorUnknown);
    }
    unsigned char header[CRealStream::kHeadSize] = {};
    m_realStream.GetHeader(header);
    if (!m_record.StartRecord(param.ToRecordParam(), header, CRealStream::kHeadSize)) {
        return Fail(static_cast<unsigned>(m_record.GetLastErrorSubModule()), m_record.GetLastErrorNumber());
    }
    // Video can be decoded only from a key frame on, so one is requested now instead of waiting
    // for the next regular one.
    m_realStream.MakeKeyFrame();
    return true;
}

void CBasePreview::Update() { UpdateParts(); }

// Update carries no argument, so the sender is found by its published state and thread id. A state
// published under another thread's id belongs to a notification running over there and is passed
// by. True means the call is dealt with, even when the state has no counterpart here.
bool CBasePreview::UpdateParts() {
    const uint64_t self = ZUL_Thread_GetSelfId();
    const CObservableCRealStream::StateType streamState = m_realStream.GetState();
    if (streamState != CObservableCRealStream::StateNone && m_realStream.GetNotifyThreadId() == self) {
        if (streamState == CObservableCRealStream::StateConnected) {
            NotifyObservers(StateStreamConnected, self);
        } else if (streamState == CObservableCRealStream::StateConnectFailed) {
            // Called to store the error, with its result unused; it comes before the notification
            // so that observers can read the error.
            Fail(static_cast<unsigned>(m_realStream.GetNotifySubModule()), m_realStream.GetNotifyErrorCode());
            NotifyObservers(StateStreamConnectFailed, self);
        }
        return true;
    }
    const CObservablePlayStream::StateType playState = m_playStream.GetState();
    if (playState != CObservablePlayStream::StateNone && m_playStream.GetNotifyThreadId() == self) {
        switch (playState) {
            case CObservablePlayStream::StateSoundOpened:
                NotifyObservers(StateSoundOpened, self);
                break;
            case CObservablePlayStream::StateSoundClosed:
                NotifyObservers(StateSoundClosed, self);
                break;
            case CObservablePlayStream::StateVolumeChanged:
                NotifyObservers(StateVolumeChanged, self);
                break;
            default:
                break;
        }
        return true;
    }
    const CObservableRecord::StateType recordState = m_record.GetState();
    if (recordState != CObservableRecord::StateNone && m_record.GetThreadId() == self) {
        switch (recordState) {
            case CObservableRecord::StateStart:
                NotifyObservers(StateRecordStarted, self);
                break;
            case CObservableRecord::StateStop:
                NotifyObservers(StateRecordStopped, self);
                break;
            case CObservableRecord::StateDiskFull:
                NotifyObservers(StateRecordException, self);
                break;
            case CObservableRecord::StateFileClosed:
                // Handled by the recorder's closed-file handler, outside the
                // notification.
                break;
            default:
                break;
        }
        return true;
    }
    return false;
}

// Opens the closed file in a local player to learn its begin and end times and to take a
// thumbnail, then files the clip. A recording the player cannot open is deleted, with no clip
// record and no notification.
void CBasePreview::OnRecordFileClosed(const std::string& path) {
    const uint64_t threadId = ZUL_Thread_GetSelfId();
    CPlaybackLocal player;
    if (!player.StartPlay(path, 0)) {
        player.StopPlay();
        ZUL_DeleteFile(path.c_str());
        return;
    }
    const std::string thumbnail = ThumbnailPathOf(path);
    const time_t begin = player.GetFileBeginTime();
    const time_t end = player.GetFileEndTime();
    std::string pictureName;
    if (player.Snapshot(thumbnail)) {
        pictureName = FileNameOf(thumbnail);
    } else {
        // The recording itself is sound: keep it, without a picture.
        KELO_LOG(ERR, "[tq][CBasePreview::Update]failed to make the thumbnail of '%s'", path.c_str());
    }
    player.StopPlay();
    PreviewRecordParam param;
    // The result is not checked: if the camera is gone by now, the clip is still filed with what
    // param holds.
    GetRecordParam(param);
    const tagClipFileData record = CSingleton<CFileMgr>::Instance()->AddClipFile(
        static_cast<unsigned>(param.iChannelLSH), static_cast<unsigned>(param.iStreamLSH), tagClipFileData::LiveRecord,
        static_cast<long>(begin), FileNameOf(path), pictureName, path, static_cast<long>(begin), static_cast<long>(end),
        PreviewFileSize(path));
    {
        std::lock_guard<std::mutex> lock(m_mutexFiles);
        m_struClipFile = record;
    }
    // Sent after m_struClipFile is set and m_mutexFiles is released, so an observer can call
    // GetClipFile at once and gets this clip.
    NotifyObservers(StateRecordFileFinished, threadId);
}

bool CBasePreview::Rejoin() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_bPreviewing) {
        // Nothing to rejoin counts as success; false would make CPreviewStream disable an idle
        // preview.
        return true;
    }
    // The decoder is not stopped here, so its picture stays until the new stream's header arrives.
    m_realStream.StopTakeStream(this);
    RealStreamParam param;
    if (!GetRealStreamParam(param)) {
        return false;
    }
    bool started = false;
    m_realStream.StartTakeStream(started, this, param);
    m_bPreviewing = started;
    return true;
}

void CBasePreview::LeaveKeepingPicture() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_bPreviewing) {
        m_realStream.StopTakeStream(this);
    }
}

}  // namespace Kelo7310
