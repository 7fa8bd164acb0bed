#ifndef KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_CPLAYSTREAM_H
#define KELO_MODULE_PLAYBACK_PRIVATE_PLAYSTREAM_CPLAYSTREAM_H

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

#include "Movra.h"
#include "Playback/Private/PlayStream/CObservablePlayStream.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CObserver.h"
#include "Zul.h"

namespace Kelo7310 {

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

    int m_iPort = -1;
    std::atomic<bool> m_bPlaying{false};
    MOVRA_HWND m_hPlayWnd = 0;
    std::atomic<bool> m_bNoBlock{false};
    std::atomic<bool> m_bRealTime{false};
    bool m_bPause = false;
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
    std::unique_ptr<unsigned char[]> m_pHistoryBuf;

    // The snapshot request is checked, answered and withdrawn under one lock,
    // so the display callback never posts a semaphore that is gone.
    std::mutex m_mutexSnapshot;
    ZUL_SEM m_hSnapshotSem = nullptr;
    bool m_bSnapshotWaiting = false;
    bool m_bSnapshotSucceeded = false;
    std::string m_strSnapshotPath;
};

}  // namespace Kelo7310

#endif
