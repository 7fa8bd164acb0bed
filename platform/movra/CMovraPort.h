#ifndef MOVRA_CMOVRAPORT_H
#define MOVRA_CMOVRAPORT_H

#include <QRect>
#include <QRectF>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CMovraFile.h"
#include "CMovraSurface.h"
#include "CStreamParser.h"
#include "Movra.h"
#include "StreamFormat.h"

namespace movra {

// One decoder port: a stream or a file as its source, one decoding thread
// while it plays, paced by the frames' time stamps and the speed, and the
// surfaces it draws into. Every operation returns false after storing the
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
    bool RegisterDrawFun(MOVRA4_DRAW_CB callback, void* user);

    bool IsOpen();
    void SetVolume(unsigned short volume) { m_volume = volume; }
    unsigned short Volume() const { return m_volume; }

    bool FecEnable(bool enable);
    bool FecGetPort(unsigned* subPort, int place, int correct);
    bool FecDelPort(unsigned subPort);
    bool FecSetParam(unsigned subPort, const tagFECParam* param);
    bool FecGetParam(unsigned subPort, tagFECParam* param);
    bool FecSetWnd(unsigned subPort, MOVRA_HWND window);
    bool FecScan(unsigned subPort, int step, float* x, float* y);
    bool FecCapture(unsigned subPort, int kind, MOVRA4_PICTURE* picture);
    bool FecSetOutlineMode(int mode);
    bool FecPtzToWindow(unsigned subPortA, const tagPTZParam* origin, const tagPTZParam* start,
                        const tagPTZParam* current, float* x, float* y);
    bool FecGetCurrentPtzPort(float x, float y, unsigned* subPort);
    bool FecSetCurrentPtzPort(unsigned subPort);

private:
    enum ESource { SourceNone, SourceStream, SourceFile };

    struct SFrameJob {
        uint8_t type = 0;
        uint32_t stamp = 0;
        uint32_t osd = kelomedia::kOsdUnknown;
        int64_t mediaMs = 0;
        size_t bytes = 0;
        std::vector<uint8_t> payload;  // stream frames
        bool fromFile = false;
        CMovraFile::SEntry entry;  // file frames
        bool lastOfFile = false;
    };

    struct SFecView {
        int place = 1;
        int correct = 0;
        float x = 0.5f;
        float y = 0.5f;
        float zoom = 0.3f;
        float offset = 0.0f;
        MOVRA_HWND window = 0;
        std::shared_ptr<CMovraSurface> surface;
    };

    bool Fail(unsigned error);
    bool CloseSource(ESource kind);
    bool RequirePlayingLocked();
    // Runs until the port's generation moves on (Stop, or a new Play after
    // a stop from the port's own callback).
    void Run(uint64_t generation);
    bool TakeNextLocked(SFrameJob* job);
    std::chrono::steady_clock::time_point DueLocked(const SFrameJob& job);
    void StopThread(std::unique_lock<std::mutex>& lock);
    void UpdateFecSurfacesLocked();
    static SMovraView FecViewOf(const SFecView& view);

    const int m_id;
    std::atomic<unsigned> m_lastError{MOVRA4_NOERROR};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    ESource m_source = SourceNone;
    unsigned m_openMode = MOVRA4_STREAM_REALTIME;
    uint8_t m_header[kelomedia::kStreamHeaderSize] = {};
    kelomedia::SStreamInfo m_info;
    kelomedia::CStreamParser m_parser;
    size_t m_bufferCapacity = 0;
    size_t m_heldBytes = 0;  // a frame taken from the buffer and not yet shown
    std::shared_ptr<CMovraFile> m_file;
    size_t m_fileNext = 0;
    MOVRA4_FILE_END_CB m_fileEnd = nullptr;
    void* m_fileEndUser = nullptr;

    bool m_playing = false;
    uint64_t m_generation = 0;
    std::thread m_thread;
    std::thread::id m_threadId;
    bool m_haveJob = false;
    SFrameJob m_job;
    bool m_waitKey = true;
    bool m_paused = false;
    bool m_stepping = false;
    int m_stepTokens = 0;
    int m_speed = 0;  // steps, speed 2^m_speed
    bool m_anchorValid = false;
    std::chrono::steady_clock::time_point m_anchorWall;
    int64_t m_anchorMedia = 0;
    int64_t m_streamMedia = 0;
    bool m_haveStreamStamp = false;
    uint32_t m_lastStreamStamp = 0;

    unsigned m_throwB = 0;
    unsigned m_displayBuf = 15;
    unsigned m_displayMode = 0;
    bool m_privateMarks[2] = {false, false};

    uint32_t m_osd = kelomedia::kOsdUnknown;
    int m_width = 0;
    int m_height = 0;
    int64_t m_playedMs = 0;
    int64_t m_shownMedia = -1;
    std::shared_ptr<std::vector<uint8_t>> m_lastFrame;  // YV12 of the frame on screen

    std::recursive_mutex m_callbackMutex;  // held while a display callback runs
    MOVRA4_DISPLAY_CB m_display = nullptr;
    MOVRA4_DRAW_CB m_draw = nullptr;
    void* m_drawUser = nullptr;

    MOVRA_HWND m_window = 0;
    std::shared_ptr<CMovraSurface> m_surface;
    QRect m_region;

    bool m_fecEnabled = false;
    std::map<unsigned, SFecView> m_fec;
    unsigned m_nextSubPort = 1;
    unsigned m_currentPtz = 0;
    int m_outlineMode = 0;

    std::atomic<unsigned short> m_volume{0x7FFF};
};

}  // namespace movra

#endif
