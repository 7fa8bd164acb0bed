#ifndef KELO_MODULE_PLAYBACK_CPLAYBACKLOCAL_H
#define KELO_MODULE_PLAYBACK_CPLAYBACKLOCAL_H

#include <atomic>
#include <ctime>
#include <mutex>
#include <string>

#include "Movra.h"
#include "Playback/CObservablePlaybackLocal.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CObserver.h"
#include "Zul.h"

namespace Kelo7310 {

// Plays one recorded file from the local disk through a port of the player
// library: into a window for the file player, or without one to read a
// finished recording's times and take a picture of it. Observers hear of
// every change, the end of the file included.
//
// Control belongs to the owner's thread; the display and end-of-file
// callbacks come from the library's threads, the display callback reaching
// the player only through the port registry.
class CPlaybackLocal : public CObservablePlaybackLocal, public CObserver, public CBaseErrorCode {
public:
    enum ErrorCode : unsigned int {
        ErrorNotPlaying = 0,
        ErrorSnapshot = 12,  // "Snapshot failure."
    };

    static constexpr int kMaxSpeed = 3;
    // How long a snapshot waits for the next frame on screen.
    static constexpr unsigned kSnapshotTimeoutMs = 1000;

    CPlaybackLocal();
    ~CPlaybackLocal() override;
    CPlaybackLocal(const CPlaybackLocal&) = delete;
    CPlaybackLocal& operator=(const CPlaybackLocal&) = delete;

    // Whatever played before is stopped first; the window may be 0.
    bool StartPlay(const std::string& path, MOVRA_HWND window);
    bool StopPlay();

    int GetPlayedTime() const;
    // Percent of the file; a paused or stepping player shows the frame there.
    bool SetPlayPos(int percent);
    int GetPlayPos() const;
    bool RefreshPlay() { return true; }

    bool Pause(bool pause);
    bool Frame();
    bool Fast();
    bool Slow();
    bool Normal();
    bool ThrowBFrame(unsigned count);

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);
    unsigned short GetVolume() const;
    void Update() override;

    // The frame on screen as JPEG; an empty path means a file of its own in
    // today's folder of the snapshot folder.
    bool Snapshot(const std::string& path);
    time_t GetOSDTime() const;
    bool RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);
    bool SetDisplayRegion(float left, float top, float right, float bottom);

    static void PlayEndCallBack(int port, void* user);
    static void DisplayCBFun(int port, char* frame, int size, int width, int height, int timeStamp, int frameType,
                             int reserved);
    void SnapshotInCallback(char* frame, long size, long width, long height, long frameType);

    int GetPort() const { return m_iPort; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPause() const { return m_bPause; }
    bool IsOneByOne() const { return m_bOneByOne; }
    int GetSpeed() const { return m_iSpeed; }
    bool IsSoundOpened() const { return m_bSoundOpened; }
    time_t GetFileBeginTime() const { return m_tFileBegin; }
    time_t GetFileEndTime() const { return m_tFileEnd; }
    unsigned GetFileLength() const { return m_dwFileLength; }
    const std::string& GetSnapshotPath() const { return m_strSnapshotPath; }
    // A snapshot waits for the next shown frame; true while one waits.
    bool IsSnapshotPending() const;

private:
    bool Fail(unsigned code);
    bool FailPlayer();
    // The file name part of a generated snapshot's name.
    std::string SnapshotFileName() const;

    int m_iPort = -1;
    std::string m_strFilePath;
    MOVRA_HWND m_hPlayWnd = 0;
    bool m_bPlaying = false;
    bool m_bPause = false;
    bool m_bOneByOne = false;
    int m_iSpeed = 0;
    std::atomic<bool> m_bSoundOpened{false};  // cleared on the sound controller's thread
    time_t m_tFileBegin = -1;
    time_t m_tFileEnd = -1;
    unsigned m_dwFileLength = 0;
    unsigned m_dwThrowBFrame = 0;
    ZUL_Mutex m_mutex;  // serialises StopPlay

    // The request is checked, answered and withdrawn under one lock, so the
    // display callback never posts a semaphore that the waiter destroyed.
    mutable std::mutex m_mutexSnapshot;
    ZUL_SEM m_hSnapshotSem = nullptr;
    bool m_bSnapshotPending = false;
    bool m_bSnapshotOk = false;
    std::string m_strSnapshotPath;
};

}  // namespace Kelo7310

#endif
