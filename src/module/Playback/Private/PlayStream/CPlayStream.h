#ifndef KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_CPLAYSTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_CPLAYSTREAM_H

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"
#include "Movra.h"
#include "Playback/Private/PlayStream/CObservablePlayStream.h"
#include "Playback/Private/StorageStream/CStorageStream.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CObserver.h"
#include "Zul.h"

namespace Kelo7310 {

// Who a snapshot is of: the keys of the channel and camera, and the two
// parts its file name begins with (camera and group names, say).
struct SnapshotParam {
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strName1;
    std::string strName2;
};

// The same for a clip.
struct ClipParam {
    int iChannelLSH = -1;
    int iStreamLSH = -1;
    std::string strName1;
    std::string strName2;
};

// The one decoder of live view and playback: a port of the player library,
// opened for a stream by its 40-byte header, fed with the stream's blocks
// and drawn into a render window. It keeps the pause, stepping and speed
// state, takes the shared sound through the sound controller, and in
// playback (file-like) mode keeps the most recent 2 MiB of the stream for
// clips.
//
// Control operations belong to the owner's thread; InputStreamData comes
// from the data thread and may be blocked in a full source buffer until the
// owner stops the decoder. The player's display callback finds the decoder
// only through the port registry.
class CPlayStream : public CObservablePlayStream, public CObserver, public CBaseErrorCode {
public:
    // Last-error numbers of the decoder's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorNotPlaying = 0,
        ErrorSnapshot = 12,      // "Snapshot failure."
        ErrorOpenFile = 17,      // "Open file failed."
        ErrorAnalyzeNoRes = 20,  // "Analyze data no resource."
        ErrorNoPlayPort = 25,    // "Get play ctrl resource failed."
    };
    // What InputStreamData did with a block.
    enum InputResult : int { InputTaken = 0, InputNotPlaying = 1, InputDropped = 2 };

    static constexpr unsigned kStreamHeadSize = 40;
    static constexpr unsigned kSourceBufferSize = 0x200000;
    static constexpr size_t kHistoryBufSize = 0x200000;
    static constexpr int kMaxSpeed = 3;
    // How long a snapshot waits for the next frame on screen.
    static constexpr unsigned kSnapshotTimeoutMs = 1000;
    // The key-frame search of a clip's start feeds the history in pieces of
    // at most this size.
    static constexpr unsigned kClipScanPiece = 0x100000;
    static constexpr unsigned kDefaultClipSplitSize = 0x40000000;
    // A clip file is split at the first key frame once it would pass this
    // size; tests lower it.
    static void SetClipSplitSize(unsigned bytes) { s_dwClipSplitSize = bytes; }
    static unsigned GetClipSplitSize() { return s_dwClipSplitSize; }

    CPlayStream();
    ~CPlayStream() override;
    CPlayStream(const CPlayStream&) = delete;
    CPlayStream& operator=(const CPlayStream&) = delete;

    int getPort() const { return m_iPort; }

    // Whatever played before is stopped first. Real time: live stream, 5
    // frames kept for display; otherwise file-like, 15 frames and the history.
    bool Play(const unsigned char* header, unsigned headerLength, MOVRA_HWND window, bool noBlock, bool realTime);
    bool Stop();

    // InputResult. Blocking mode offers a refused block again every 15 ms
    // until the player takes it or the decoder stops.
    int InputStreamData(const unsigned char* data, unsigned length);

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    // Steps towards the level (-3..3): the signed number of steps taken, or
    // of steps still missing when one failed; 0 for a level out of range.
    int SetSpeedTo(int speed);
    bool Frame();
    bool Normal();
    bool ThrowBFrame(unsigned count);
    bool SetDisplayBuf(unsigned frames);
    // The user value comes back whole in every call of the callback.
    bool RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);
    // Fractions 0..1 of the picture; an empty or inverted rectangle shows
    // the whole picture.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool GetPictureSize(int* width, int* height);
    // Local time of the frame on screen, -1 when unknown or not playing.
    time_t GetOSDTime();
    int GetPlayedTime();
    int GetSourceBufferRemain();
    bool ClearBuf();
    bool RefreshPlay() { return true; }
    // Compares with the header kept in file-like mode (zeros otherwise).
    bool IsEqualToStreamHead(const unsigned char* header);

    // The frame on screen as JPEG; an empty path means the generated one in
    // the day's folder under the snapshot folder of the options.
    bool Snapshot(const SnapshotParam& param, const std::string& path);
    // Whether a snapshot waits for the next frame shown; tests step the
    // clock only once the request stands.
    bool IsSnapshotPending() const;
    // File-like mode only. `time` gives the day folder (-1: the date of the
    // first key frame in the history, else of the frame on screen).
    bool StartClips(const ClipParam& param, long time);
    // Finishes the clip: notification 1 with its record, or 2.
    void StopClips();
    bool IsClipping() const { return m_bClipping; }
    // The record of the last snapshot and of the last finished clip file.
    tagSnapshotFileData GetSnapshotFile() const;
    tagClipFileData GetClipFile() const;
    std::string GetClipFinalPath() const;
    // The path the clip is being recorded under (no extension).
    std::string GetClipFilePath() const;

    bool OpenSmartAnalyze();
    bool CloseSmartAnalyze();
    bool OpenIVS();
    bool CloseIVS();

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;

    // The sound controller's notification.
    void Update() override;

    bool IsPlaying() const { return m_bPlaying; }
    // No-block mode drops a block the full source buffer refuses instead of
    // waiting: a player switching files sets it until the new header plays.
    void SetNoBlock(bool noBlock) { m_bNoBlock = noBlock; }
    bool IsPause() const { return m_bPause; }
    bool IsOneByOne() const { return m_bOneByOne; }
    bool IsRealTime() const { return m_bRealTime; }
    bool IsSoundOpened() const { return m_bSoundOpened; }
    int GetSpeed() const { return m_iSpeed; }
    unsigned GetThrowBFrame() const { return m_dwThrowBFrame; }
    MOVRA_HWND GetPlayWnd() const { return m_hPlayWnd; }

    // The player library's display callback of every decoder's port.
    static void DisplayCBFun(int port, char* frame, int size, int width, int height, int timeStamp, int frameType,
                             int reserved);

private:
    friend class CPlayStreamProbe;

    bool Fail(unsigned code);
    bool FailPlayer();
    bool RenderPrivateData(int type, bool on);
    // The per-decoder half of the display callback: converts the frame on
    // screen when a snapshot waits for one.
    void SnapshotInCallback(char* frame, int size, int width, int height, int frameType);
    // Newest at the end; a block longer than the history keeps its tail.
    void AppendHistoryLocked(const unsigned char* data, unsigned length);
    // Puts the ring in order, oldest byte first.
    void LineUpHistoryLocked();

    enum FinishResult { FinishDone, FinishNotPlayable, FinishRenameFailed };
    // A closed clip file on its way to its final name. Finishing it plays the
    // file for its thumbnail, which waits on the clock for a frame: what it
    // needs is taken under the clip lock, and the finish runs without it, so
    // that the data thread can go on offering blocks meanwhile.
    struct ClosedClip {
        std::string name;
        std::string path;
        int channelLSH = -1;
        int streamLSH = -1;
        time_t start = 0;
        unsigned size = 0;
    };
    // A file that ClipsStream closed at a key frame: the next one begins
    // with the header and `remainder` once the closed one has its name.
    struct ClipSplit {
        bool pending = false;
        unsigned run = 0;
        ClosedClip closed;
        std::vector<unsigned char> remainder;
    };
    // With the clip mutex held, from InputStreamData: writes the block to the
    // clip, closing the file at a key frame when it grows too big.
    void ClipsStream(const unsigned char* data, unsigned length, ClipSplit& split);
    // Without the clip mutex: finishes the file ClipsStream closed and
    // opens the next one, unless the clip was stopped meanwhile.
    void ContinueSplitClip(ClipSplit& split);
    // The closed file of the clip, counted in m_iClipFinishes until
    // FinishedClipFile.
    ClosedClip TakeClosedClipLocked();
    void FinishedClipFile();
    // Gives the closed recording its times, thumbnail and final name and
    // fills the clip record; called without the clip mutex.
    FinishResult FinishClipFile(const ClosedClip& closed, bool needPlayable);
    // Clipping off and the recorded file deleted; `notify` tells the
    // observers the clip failed.
    void AbandonClipLocked(bool notify);
    void CloseAnalyzeLocked();
    // Ends the clip; `waitForOthers` also waits for a file another thread
    // is finishing. The data thread restarting the decoder on a new header
    // never waits: the finish under way may be waiting for it to let the
    // clock move.
    void EndClips(bool waitForOthers);
    void WaitForClipFinishes();
    bool StopPlaying(bool waitForClipFinishes);

    int m_iPort = -1;
    std::atomic<bool> m_bPlaying{false};
    MOVRA_HWND m_hPlayWnd = 0;
    std::atomic<bool> m_bNoBlock{false};
    std::atomic<bool> m_bRealTime{false};
    std::atomic<bool> m_bPause{false};  // read by a synchronising worker without the lock
    bool m_bOneByOne = false;
    int m_iSpeed = 0;
    unsigned m_dwThrowBFrame = 0;
    std::atomic<bool> m_bSoundOpened{false};  // cleared on the sound controller's thread

    // Offers in flight on data threads; the destructor waits for them, and
    // Stop wakes a blocked one at once.
    std::mutex m_mutexInput;
    std::condition_variable m_condInput;
    int m_iInputCalls = 0;

    // Guards the kept header, the history and the clip state.
    std::mutex m_mutexClip;
    unsigned char m_byStreamHead[kStreamHeadSize] = {};
    // The last kHistoryBufSize bytes fed, kept as a ring: each block lands
    // over the oldest bytes, at m_historyStart, instead of the whole
    // history moving down by a block. A clip's start reads it in order.
    std::unique_ptr<unsigned char[]> m_pHistoryBuf;
    size_t m_historyStart = 0;
    int m_iAnalyzeHandle = -1;
    CStorageStream m_storage;
    std::atomic<bool> m_bClipping{false};
    unsigned m_dwClipSize = 0;
    int m_iClipChannelLSH = -1;
    int m_iClipStreamLSH = -1;
    std::string m_strClipName1;
    std::string m_strClipName2;
    std::string m_strClipFileName;
    std::string m_strClipFilePath;
    time_t m_tClipStart = 0;
    // Counts the clips started, so that a split finished late never reopens
    // a file for a clip that ended and another that began meanwhile.
    unsigned m_uClipRun = 0;
    // A file closed at a key frame is being finished; the clip's storage is
    // closed until the next file opens.
    bool m_bClipSplitting = false;
    // Closed files being finished without the lock; a stop and the
    // destructor wait until none is left (m_condClip, under m_mutexClip).
    int m_iClipFinishes = 0;
    std::condition_variable m_condClip;
    // Written by the thread that finished a file, read by the observers it
    // tells and from any other thread: the record has a lock of its own.
    mutable std::mutex m_mutexClipRecord;
    tagClipFileData m_struClipFile;
    std::string m_strClipFinalPath;
    static std::atomic<unsigned> s_dwClipSplitSize;

    // The snapshot request is checked, answered and withdrawn under one lock,
    // so the display callback never posts a semaphore that is gone.
    std::mutex m_mutexSnapshot;
    ZUL_SEM m_hSnapshotSem = nullptr;
    bool m_bSnapshotWaiting = false;
    bool m_bSnapshotSucceeded = false;
    std::string m_strSnapshotPath;
    tagSnapshotFileData m_struSnapshotFile;
};

}  // namespace Kelo7310

#endif
