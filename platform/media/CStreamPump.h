#ifndef KELOMEDIA_CSTREAMPUMP_H
#define KELOMEDIA_CSTREAMPUMP_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CFrameSource.h"
#include "IWorkerActivity.h"

namespace kelomedia {

// Drives one camera's stream to a sink on a thread of its own: first the
// 40-byte stream header (type 1), then packets (type 2).
//
// Live: one frame per frame period of the clock, the picture showing
// the device clock; a key frame every two seconds and whenever asked for; a
// stall holds the data back (the connection stays up) until it is lifted.
//
// Playback: the recorded pieces of a span one after another, pictures and
// OSD times showing the recorded moments. The flow starts only when Start
// is called, goes as fast as the sink takes it (a sink that blocks paces
// it), can be paused and limited in bytes per second, and reports its
// position in percent of the span.
//
// Once Stop has returned the sink is not called again; Stop called from the
// sink itself only marks the pump stopped.
//
// Time is the portable runtime's clock; `activity`, when given, hears when
// the pump's thread waits and for how long.
class CStreamPump : public std::enable_shared_from_this<CStreamPump> {
public:
    using Sink = std::function<void(int type, const uint8_t* data, size_t length)>;
    using Clock = std::function<int64_t()>;  // ms since the epoch
    // Whether data may flow now (the device answers, someone takes it);
    // asked before every frame. Empty: always.
    using Gate = std::function<bool()>;

    struct SPiece {
        int64_t beginMs = 0;
        int64_t endMs = 0;
        int64_t stampBaseMs = 0;  // the piece's time stamps count from here (its file's start)
    };

    static std::shared_ptr<CStreamPump> StartLive(const SCameraDesc& camera, Clock deviceClock, Sink sink,
                                                  Gate gate = Gate(), WorkerActivityPtr activity = nullptr);
    // `pieces` lie inside [spanBeginMs, spanEndMs) and are in time order.
    static std::shared_ptr<CStreamPump> StartPlayback(const SCameraDesc& camera, int64_t spanBeginMs, int64_t spanEndMs,
                                                      std::vector<SPiece> pieces, Sink sink, Gate gate = Gate(),
                                                      WorkerActivityPtr activity = nullptr);
    ~CStreamPump();

    void Stop();

    void RequestKeyFrame() { m_keyRequested = true; }
    void SetStalled(bool stalled);
    bool Stalled() const { return m_stalled; }
    void SetPtz(float pan, float tilt, float zoom) { m_source.SetPtz(pan, tilt, zoom); }

    void Start();
    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }
    void SetByteRateLimit(uint32_t bytesPerSecond);
    // Percent of the span sent, 100 once everything was handed to the sink.
    int Position() const;
    bool Finished() const { return m_finished; }
    uint64_t BytesSent() const { return m_bytesSent; }
    uint32_t CameraIdentity() const { return m_source.CameraIdentity(); }

private:
    CStreamPump(const SCameraDesc& camera, Sink sink, WorkerActivityPtr activity);
    void Launch(bool live);
    void RunLive();
    void RunPlayback();
    // False when the pump was stopped while waiting; `when` is a tick of
    // the clock.
    bool WaitUntil(uint64_t when);
    // Marks the thread busy and wakes it, under m_mutex.
    void WakeLocked();
    bool WaitForFlow();
    void Deliver(int type, const uint8_t* data, size_t length);

    CFrameSource m_source;
    Sink m_sink;
    Clock m_clock;
    Gate m_gate;
    WorkerActivityPtr m_activity;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::atomic<bool> m_keyRequested{false};
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_finished{false};
    std::atomic<uint32_t> m_byteLimit{0};
    std::atomic<uint64_t> m_bytesSent{0};
    std::atomic<int64_t> m_positionMs{0};
    int64_t m_spanBeginMs = 0;
    int64_t m_spanEndMs = 0;
    std::vector<SPiece> m_pieces;
    std::vector<uint8_t> m_packet;
};

}  // namespace kelomedia

#endif
