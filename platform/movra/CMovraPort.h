#ifndef MOVRA_CMOVRAPORT_H
#define MOVRA_CMOVRAPORT_H

#include <QRect>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMovraFecViews.h"
#include "CMovraPacer.h"
#include "CMovraSource.h"
#include "CMovraSurface.h"
#include "IWorkerActivity.h"
#include "Movra.h"
#include "simctl/SimPlayerControl.h"

namespace movra {

// One decoder port: a stream or a file as its source, one decoding thread
// while it plays, paced by the frames' time stamps and the speed, the
// surfaces it draws into and its fisheye views. Every operation returns false after storing the
// reason in the port's last error.
class CMovraPort : public std::enable_shared_from_this<CMovraPort> {
public:
    explicit CMovraPort(int id);
    ~CMovraPort();
    CMovraPort(const CMovraPort&) = delete;
    CMovraPort& operator=(const CMovraPort&) = delete;

    int Id() const { return m_id; }
    unsigned LastError() const { return m_lastError; }
    void SetLastError(unsigned error) { m_lastError = error; }
    // Stops and closes whatever the port holds (when it is freed).
    void Release();

    bool SetStreamOpenMode(unsigned mode);
    bool OpenStream(const unsigned char* header, unsigned length, unsigned bufferSize);
    bool CloseStream();
    bool InputData(const unsigned char* data, unsigned length);
    bool ResetSourceBuffer();
    unsigned SourceBufferRemain();

    bool OpenFile(const std::string& path);
    bool CloseFile();
    bool SetFileEndCallback(MOVRA4_FILE_END_CB callback, void* user);
    bool GetFileTimeEx(unsigned* begin, unsigned* end);
    unsigned FileTimeSeconds();
    bool SetPlayPos(float position);
    float PlayPos();

    bool Play(MOVRA_HWND window);
    bool Stop();
    bool Pause(bool pause);
    bool Fast();
    bool Slow();
    bool OneByOne();
    bool ThrowBFrameNum(unsigned count);
    bool SetDisplayBuf(unsigned frames);
    bool SetDisplayMode(unsigned mode);
    unsigned PlayedSeconds();
    unsigned OsdTime();
    bool PictureSize(int* width, int* height);
    bool SetDisplayRegion(unsigned region, const MOVRA4_RECT* rect, MOVRA_HWND destination, int enable);
    bool RenderPrivateData(int type, int enable);

    bool SetDisplayCallBack(MOVRA4_DISPLAY_CB callback);
    // For the simulator's control: frames shown since the port was taken,
    // and the camera identity in the frame on screen (0: none).
    uint64_t FramesShown() const { return m_framesShown.load(std::memory_order_relaxed); }
    uint32_t CameraShown();
    simctl::ShownFrame LastFrameShown();
    bool RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);

    bool IsOpen();
    void SetVolume(unsigned short volume) { m_volume = volume; }
    unsigned short Volume() const { return m_volume; }
    // How often the shared sound was given to this port since it was taken.
    void CountSoundStart() { m_soundStarts.fetch_add(1, std::memory_order_relaxed); }
    uint64_t SoundStarts() const { return m_soundStarts.load(std::memory_order_relaxed); }

    bool FecEnable(bool enable);
    bool FecGetPort(unsigned* subPort, int place, int correct);
    bool FecDelPort(unsigned subPort);
    bool FecSetParam(unsigned subPort, const tagFECParam* param);
    bool FecGetParam(unsigned subPort, tagFECParam* param);
    bool FecSetWnd(unsigned subPort, MOVRA_HWND window);
    bool FecScan(unsigned subPort, float step, float* x, float* y);
    bool FecCapture(unsigned subPort, int kind, MOVRA4_PICTURE* picture);
    bool FecSetOutlineMode(int mode);
    bool FecPtzToWindow(unsigned subPortA, const tagPTZParam* origin, const tagPTZParam* start,
                        const tagPTZParam* current, float* x, float* y);
    bool FecGetCurrentPtzPort(float x, float y, unsigned* subPort);
    bool FecSetCurrentPtzPort(unsigned subPort);

private:
    bool Fail(unsigned error);
    bool FailOn(unsigned error) { return error == 0 ? true : Fail(error); }
    bool CloseSource(CMovraSource::EKind kind);
    bool RequirePlayingLocked();
    // Runs until the port's generation moves on (Stop, or a new Play after
    // a stop from the port's own callback); `worker` is the thread's own.
    void Run(uint64_t generation, kelomedia::IWorkerActivity* worker);
    void StopThread(std::unique_lock<std::mutex>& lock);
    void UpdateFecSurfacesLocked() { m_fec.UpdateSurfaces(m_surface); }
    // Hands the decoding thread something to look at, under m_mutex.
    void WakeLocked();

    const int m_id;
    std::atomic<unsigned> m_lastError{MOVRA4_NOERROR};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    uint64_t m_wakes = 0;  // counts WakeLocked, so the thread sees it was woken
    // Tells the simulated world whether the decoding thread has a frame due:
    // the worker of the newest thread, null before the first Play. Marked
    // busy only while the port plays, when that thread is there to look.
    std::shared_ptr<kelomedia::IWorkerActivity> m_activity;
    CMovraSource m_source;
    MOVRA4_FILE_END_CB m_fileEnd = nullptr;
    void* m_fileEndUser = nullptr;

    bool m_playing = false;
    uint64_t m_generation = 0;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_haveJob = false;
    CMovraSource::SFrame m_job;
    bool m_paused = false;
    bool m_stepping = false;
    int m_stepTokens = 0;
    CMovraPacer m_pacer;

    unsigned m_throwB = 0;
    unsigned m_displayBuf = 15;
    unsigned m_displayMode = 0;
    bool m_privateMarks[2] = {false, false};

    uint32_t m_osd = kelomedia::kOsdUnknown;
    int m_width = 0;
    int m_height = 0;
    int64_t m_playedMs = 0;
    int64_t m_shownMedia = -1;
    // The frame on screen: its decoded YV12 planes, which the surfaces
    // showing it share.
    std::shared_ptr<std::vector<uint8_t>> m_lastFrame;
    std::atomic<uint64_t> m_framesShown{0};
    simctl::ShownFrame m_lastShown;                    // under m_mutex; its OSD time is made when asked
    uint32_t m_lastShownOsd = kelomedia::kOsdUnknown;  // the packed OSD time of m_lastShown

    std::recursive_mutex m_callbackMutex;  // held while a display callback runs
    MOVRA4_DISPLAY_CB m_display = nullptr;
    MOVRA4_DRAW_CB m_draw = nullptr;
    void* m_drawUser = nullptr;

    MOVRA_HWND m_window = 0;
    std::shared_ptr<CMovraSurface> m_surface;
    QRect m_region;

    CMovraFecViews m_fec;

    std::atomic<unsigned short> m_volume{0x7FFF};
    std::atomic<uint64_t> m_soundStarts{0};
};

}  // namespace movra

#endif
