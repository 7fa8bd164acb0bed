#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_CSTREAMPLAYER_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_CSTREAMPLAYER_H

#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <vector>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"
#include "Movra.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "Playback/Private/RemoteStream/CRemoteStream.h"
#include "Playback/StreamPlayer/CObservableStreamPlayer.h"
#include "Playback/StreamPlayer/CStreamPlayerParam.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CBaseThread.h"
#include "Public/CObserver.h"
#include "Zul.h"
#include "ZulWorkers.h"

namespace Kelo7310 {

// Plays a list of found record files of one camera in one window, file
// after file: asks the device for each file's span, feeds its decoder, and
// moves on once the device has sent everything and the decoder has drawn
// it. A worker watches the transfer every 40 ms. Pause, speed, stepping and
// clipping live in the decoder and are carried over every file change.
//
// The owner's thread calls the operations; the worker runs Run; the remote
// stream's thread delivers data and never takes m_mutex.
class CStreamPlayer : public CObservableStreamPlayer, public CObserver, public CBaseThread, public CBaseErrorCode {
public:
    // Last-error numbers of the player's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorNeedStop = 1,        // "Need to stop playing."
        ErrorParam = 8,           // "Invalid input parameters of play."
        ErrorNoParam = 9,         // start without accepted parameters
        ErrorGetStream = 14,      // "Get stream failure."
        ErrorNoFile = 16,         // "Cannot find the file at this time."
        ErrorDeviceOffline = 48,  // "DVR device is offline."
        ErrorNVROffline = 49,     // "NVR device is offline."
    };
    static constexpr unsigned kFirstHeaderWaitMs = 5000;
    static constexpr unsigned kPassMs = 40;

    explicit CStreamPlayer(bool keepFileRecords);
    ~CStreamPlayer() override;
    CStreamPlayer(const CStreamPlayer&) = delete;
    CStreamPlayer& operator=(const CStreamPlayer&) = delete;

    // Stops with an exception report; SetParams is needed again.
    void Disable();
    // Takes ownership of `param` when it is accepted.
    bool SetParams(const CStreamPlayerParam* param);
    // The records belong to the caller and must outlive the playback.
    bool SetPlaybackFiles(const std::vector<CPlaybackFile*>& files);
    void RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);

    virtual bool StartPlayback(long time);
    // Plays list entry `index` whole, asking the device from `time` on.
    bool StartPlayback(int index, long time);
    virtual void StopPlayback(bool exception);
    // Seeks while playing, starts otherwise.
    virtual bool SetPlaybackTime(long time);
    virtual bool IsPlayback() const;
    virtual CPlaybackFile* GetCurPlayFile();
    time_t GetOSDTime();

    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    int SetSpeedTo(int level);
    bool Frame();
    bool Normal();
    bool RefreshPlay();
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    int getPort() const { return m_player.getPort(); }
    // The remote stream's play handle (tags are added through it), -1 when closed.
    int GetPlayHandle() const { return m_stream.GetPlayHandle(); }

    // The shared sound and its volume, through the decoder; the header
    // handler takes the sound again after every file change. A failure
    // carries the decoder's error pair.
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const { return m_player.GetVolume(); }

    bool Snapshot();
    bool StartClips();
    void StopClips();

    // The decoder's notifications.
    void Update() override;

    const tagClipFileData& GetLastClip() const { return m_struLastClip; }
    const tagSnapshotFileData& GetLastSnapshot() const { return m_struLastSnapshot; }
    const CPlayStream& GetPlayStream() const { return m_player; }
    // Sound and volume are the decoder's own.
    CPlayStream& GetPlayStream() { return m_player; }

    static void PlayBackStream(int playHandle, unsigned dataType, unsigned char* buffer, unsigned length, void* user);

protected:
    virtual bool LocateFileAndPlay(long time);
    // Opens m_spCurFile (already set to `file`) and waits for its header.
    virtual bool GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file);
    bool Run() override;

    // Start without parameters or at a refused time: false with the error.
    bool RefuseStart(long time, bool refused);
    void ApplyPlayPerformance();
    // After a successful open: the worker runs and 1 is reported.
    bool BeginPlaying();
    // Clip off (reported), decoder and stream stopped, nothing in play.
    void StopEverything();
    virtual void ClearIndexes() { m_iCurIndex = -1; }
    // Ends the worker and stops everything when playing; reports 5, or 7
    // with the line.
    void StopAndReport(bool exception, const char* exceptionLine);
    // A playback that ends by itself clears its place and tells its end
    // before its worker leaves: a start made meanwhile (at once, or while a
    // busy machine keeps the worker from its last steps) would find the
    // worker still there and fail. When nothing plays, every start and stop
    // waits for such a worker to be gone first, unless made by the worker
    // itself (an observer told of the end on its thread), which cannot wait
    // for itself.
    void CollectEndedWorker();
    void SetCurFile(std::shared_ptr<CPlaybackFile> file);
    // The list's own record, held without ownership.
    static std::shared_ptr<CPlaybackFile> Unowned(CPlaybackFile* file);

    // The steps of an open around the remote stream's start.
    bool PrepareOpen();
    void AbandonOpen();
    bool WaitForFirstHeader(int userId, unsigned channel);

    CRemoteStream m_stream;
    CPlayStream m_player;
    const bool m_bKeepFileRecords;
    std::unique_ptr<const CStreamPlayerParam> m_pParam;
    bool m_bParamSet = false;
    ClipParam m_clipParam;
    SnapshotParam m_snapshotParam;
    std::vector<CPlaybackFile*> m_vecFiles;
    std::atomic<int> m_iCurIndex{-1};
    std::shared_ptr<CPlaybackFile> m_spCurFile;
    MOVRA4_DRAW_CB m_pfnDrawFun = nullptr;
    void* m_pDrawUser = nullptr;
    bool m_bClipOn = false;
    unsigned m_uSkipBFrames = 0;
    tagClipFileData m_struLastClip;
    tagSnapshotFileData m_struLastSnapshot;
    // Serialises the worker loop with the control operations; an observer
    // told of a start made inside SetPlaybackTime may call back in. The
    // worker holds it while a new file waits for its first header, so a
    // thread blocked on it (the event player's worker) waits for that
    // hand-over: counted, it rests meanwhile.
    ZUL_CountedRecursiveMutex m_mutex;

private:
    void OnStreamHeader(const unsigned char* header, unsigned length);

    // Exists only while an opened file waits for its first header; made,
    // posted and destroyed under m_semMutex so no post reaches a
    // destroyed one.
    std::mutex m_semMutex;
    ZUL_SEM m_hFirstDataSem = nullptr;
    // What the header handler needs from the data thread's side.
    std::atomic<MOVRA_HWND> m_hWnd{0};
    std::atomic<long> m_tCurFileBegin{-1};
};

}  // namespace Kelo7310

#endif
