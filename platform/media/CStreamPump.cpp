#include "CStreamPump.h"
#include "WorkerThread.h"

namespace kelomedia {

namespace {

int PumpGop(int fps) { return fps > 0 ? fps * 2 : 50; }

// The time of the n-th frame from the start, in ms, without drift.
uint64_t PumpFrameOffset(uint64_t n, int fps) { return n * 1000u / static_cast<uint64_t>(fps); }

}  // namespace

CStreamPump::CStreamPump(const SCameraDesc& camera, Sink sink, WorkerActivityPtr activity)
    : m_source(camera), m_sink(std::move(sink)), m_activity(std::move(activity)) {}

CStreamPump::~CStreamPump() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        WakeLocked();
    }
    if (m_thread.joinable()) {
        // The thread holds a reference to the pump, so the last one may be
        // dropped on the pump's own thread, after its loop has ended.
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_thread.detach();
        } else {
            m_thread.join();
        }
    }
}

std::shared_ptr<CStreamPump> CStreamPump::StartLive(const SCameraDesc& camera, Clock deviceClock, Sink sink, Gate gate,
                                                    WorkerActivityPtr activity) {
    std::shared_ptr<CStreamPump> pump(new CStreamPump(camera, std::move(sink), std::move(activity)));
    pump->m_clock = std::move(deviceClock);
    pump->m_gate = std::move(gate);
    pump->m_started = true;
    pump->Launch(true);
    return pump;
}

std::shared_ptr<CStreamPump> CStreamPump::StartPlayback(const SCameraDesc& camera, int64_t spanBeginMs,
                                                        int64_t spanEndMs, std::vector<SPiece> pieces, Sink sink,
                                                        Gate gate, WorkerActivityPtr activity) {
    std::shared_ptr<CStreamPump> pump(new CStreamPump(camera, std::move(sink), std::move(activity)));
    pump->m_gate = std::move(gate);
    pump->m_spanBeginMs = spanBeginMs;
    pump->m_spanEndMs = spanEndMs;
    pump->m_pieces = std::move(pieces);
    pump->Launch(false);
    return pump;
}

void CStreamPump::Launch(bool live) {
    std::shared_ptr<CStreamPump> self = shared_from_this();
    m_thread = StartWorkerThread(m_activity, [self, live]() {
        if (live) {
            self->RunLive();
        } else {
            self->RunPlayback();
        }
        if (self->m_activity) {
            self->m_activity->Park(IWorkerActivity::kNoDeadline);
        }
    });
}

void CStreamPump::WakeLocked() {
    if (m_activity) {
        m_activity->Busy();
    }
    m_wake.notify_all();
}

void CStreamPump::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        WakeLocked();
    }
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

void CStreamPump::SetStalled(bool stalled) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = stalled;
    WakeLocked();
}

void CStreamPump::Start() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started = true;
        WakeLocked();
    }
}

void CStreamPump::SetPaused(bool paused) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = paused;
        WakeLocked();
    }
}

void CStreamPump::SetByteRateLimit(uint32_t bytesPerSecond) { m_byteLimit = bytesPerSecond; }

int CStreamPump::Position() const {
    if (m_finished) {
        return 100;
    }
    const int64_t span = m_spanEndMs - m_spanBeginMs;
    if (span <= 0) {
        return 0;
    }
    const int64_t percent = m_positionMs * 100 / span;
    return percent < 0 ? 0 : (percent > 99 ? 99 : static_cast<int>(percent));
}

bool CStreamPump::WaitUntil(uint64_t when) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return !ParkedWaitUntil(m_activity.get(), m_wake, lock, when, [this]() { return m_stopping; });
}

bool CStreamPump::WaitForFlow() {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            ParkedWaitUntil(m_activity.get(), m_wake, lock, IWorkerActivity::kNoDeadline,
                            [this]() { return m_stopping || (m_started && !m_paused); });
            if (m_stopping) {
                return false;
            }
        }
        if (!m_gate || m_gate()) {
            return true;
        }
        // Held back (the device went away): look again a little later.
        if (!WaitUntil(ZUL_GetTimeTick64() + 50)) {
            return false;
        }
    }
}

void CStreamPump::Deliver(int type, const uint8_t* data, size_t length) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            return;
        }
    }
    // Stop waits for this call to return, so no sink call outlives it.
    m_sink(type, data, length);
    m_bytesSent += length;
}

void CStreamPump::RunLive() {
    Deliver(1, m_source.Header(), kStreamHeaderSize);
    const int fps = m_source.Camera().fps > 0 ? m_source.Camera().fps : 25;
    const int gop = PumpGop(fps);
    uint64_t start = ZUL_GetTimeTick64();
    int sinceKey = gop;
    for (uint64_t n = 0;; ++n) {
        const uint64_t due = start + PumpFrameOffset(n, fps);
        if (!WaitUntil(due)) {
            return;
        }
        const uint64_t now = ZUL_GetTimeTick64();
        if (now > due + 1000) {
            // Far behind (a slow sink, a busy host, a big step of the
            // clock): drop the missed frames instead of sending a burst.
            start = now - PumpFrameOffset(n, fps);
        }
        if (m_stalled || (m_gate && !m_gate())) {
            sinceKey = gop;  // after a stall the picture restarts with a key frame
            continue;
        }
        const bool key = m_keyRequested.exchange(false) || sinceKey >= gop;
        const int64_t deviceMs = m_clock ? m_clock() : 0;
        m_packet.clear();
        if (m_source.AppendVideoPacket(static_cast<uint32_t>(PumpFrameOffset(n, fps)), deviceMs, n, key, &m_packet)) {
            Deliver(2, m_packet.data(), m_packet.size());
            sinceKey = key ? 1 : sinceKey + 1;
        }
    }
}

void CStreamPump::RunPlayback() {
    if (!WaitForFlow()) {
        return;
    }
    Deliver(1, m_source.Header(), kStreamHeaderSize);
    const int fps = m_source.Camera().fps > 0 ? m_source.Camera().fps : 25;
    const int gop = PumpGop(fps);
    uint64_t limitStart = ZUL_GetTimeTick64();
    uint64_t limitBytes = 0;
    uint32_t limitSeen = 0;
    for (const SPiece& piece : m_pieces) {
        for (int64_t index = 0;; ++index) {
            const int64_t t = piece.beginMs + index * 1000 / fps;
            if (t >= piece.endMs) {
                break;
            }
            if (!WaitForFlow()) {
                return;
            }
            m_packet.clear();
            const uint64_t frameIndex = static_cast<uint64_t>(t) * static_cast<uint64_t>(fps) / 1000u;
            if (m_source.AppendVideoPacket(static_cast<uint32_t>(t - piece.stampBaseMs), t, frameIndex,
                                           index % gop == 0, &m_packet)) {
                Deliver(2, m_packet.data(), m_packet.size());
            }
            m_positionMs = t - m_spanBeginMs;
            const uint32_t limit = m_byteLimit;
            if (limit != limitSeen) {
                limitSeen = limit;
                limitStart = ZUL_GetTimeTick64();
                limitBytes = 0;
            }
            if (limit > 0) {
                limitBytes += m_packet.size();
                const uint64_t due = limitStart + limitBytes * 1000u / limit;
                if (!WaitUntil(due)) {
                    return;
                }
            }
        }
    }
    m_positionMs = m_spanEndMs - m_spanBeginMs;
    m_finished = true;
    std::unique_lock<std::mutex> lock(m_mutex);
    ParkedWaitUntil(m_activity.get(), m_wake, lock, IWorkerActivity::kNoDeadline, [this]() { return m_stopping; });
}

}  // namespace kelomedia
