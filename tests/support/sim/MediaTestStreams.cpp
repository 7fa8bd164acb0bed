/*
 * Makes camera streams frame by frame, collects what a port's display callback delivers, and steps
 * the simulated clock for the tests that play them. A callback brings only its port number, so a
 * map under one shared mutex leads it to the recorder, and a count of callbacks in flight keeps
 * that recorder from being destroyed under it. Each recorder guards its frame data with a mutex of
 * its own, which is not held together with the map's.
 */
#include "MediaTestStreams.h"

#include <chrono>

#include "sim/AdvanceClock.h"

#include "CFrameSource.h"
#include "StreamFormat.h"
#include "simctl/SimControl.h"

namespace kelotest {

namespace {

std::mutex g_mediaRecorderMutex;
std::condition_variable g_mediaRecorderDone;
std::map<int, CDisplayRecorder*> g_mediaRecorders;

}  // namespace

std::vector<uint8_t> SMediaTestStream::Joined() const {
    std::vector<uint8_t> all = header;
    for (const auto& p : packets) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

SMediaTestStream MakeMediaTestStream(const std::string& serial, int channel, int width, int height, int fps, int frames,
                                     int64_t startMs, int gop, int leadingP, bool fisheye) {
    kelomedia::SCameraDesc camera;
    camera.serial = serial;
    camera.channel = channel;
    camera.name = "Test " + std::to_string(channel);
    camera.width = width;
    camera.height = height;
    camera.fps = fps;
    camera.fisheye = fisheye;
    kelomedia::CFrameSource source(camera);
    SMediaTestStream stream;
    stream.header.assign(source.Header(), source.Header() + kelomedia::kStreamHeaderSize);
    stream.cameraId = source.CameraIdentity();
    for (int i = 0; i < frames; ++i) {
        // Worked out from the index, not summed, so rounding does not add up: at 30 fps the frames
        // fall at 0, 33, 66, 100 ms. `fps` must not be 0.
        const int64_t offset = static_cast<int64_t>(i) * 1000 / fps;
        // With `leadingP` 3 and `gop` 10 the keys are frames 3, 13, 23. Without the first test,
        // `leadingP` 10 would make frame 0 a key, since -10 % 10 is 0.
        const bool key = i >= leadingP && (i - leadingP) % gop == 0;
        std::vector<uint8_t> packet;
        source.AppendVideoPacket(static_cast<uint32_t>(offset), startMs + offset, static_cast<uint64_t>(i), key,
                                 &packet);
        kelomedia::SPacketInfo info;
        kelomedia::ParsePacketHeader(packet.data(), packet.size(), &info);
        stream.osd.push_back(info.osd);
        stream.packets.push_back(std::move(packet));
    }
    return stream;
}

CDisplayRecorder::CDisplayRecorder(int port) : m_port(port) {
    std::lock_guard<std::mutex> lock(g_mediaRecorderMutex);
    g_mediaRecorders[port] = this;
}

CDisplayRecorder::~CDisplayRecorder() {
    // A stopped port may still be inside a callback (a stop from the
    // callback itself only marks it stopped): wait until it has left.
    std::unique_lock<std::mutex> lock(g_mediaRecorderMutex);
    // Erased before the wait, so no new callback can find this recorder and the count only falls.
    // Destroying it from its own hook would wait forever, as that callback is still counted.
    g_mediaRecorders.erase(m_port);
    g_mediaRecorderDone.wait(lock, [this]() { return m_inFlight == 0; });
}

void CDisplayRecorder::Callback(int port, char* buffer, int size, int width, int height, int stamp, int type, int) {
    CDisplayRecorder* recorder = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mediaRecorderMutex);
        auto it = g_mediaRecorders.find(port);
        if (it == g_mediaRecorders.end()) {
            return;
        }
        recorder = it->second;
        // Counted under the lock of the lookup, so the destructor cannot finish between the two.
        ++recorder->m_inFlight;
    }
    recorder->Record(buffer, size, width, height, stamp, type);
    {
        std::lock_guard<std::mutex> lock(g_mediaRecorderMutex);
        --recorder->m_inFlight;
    }
    // Once the count has dropped the recorder may be gone, so nothing of it is touched here.
    g_mediaRecorderDone.notify_all();
}

void CDisplayRecorder::SetHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
}

void CDisplayRecorder::Record(char* buffer, int size, int width, int height, int stamp, int type) {
    m_inCallback = true;
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stamps.push_back(stamp);
        if (m_keep) {
            m_frame.assign(buffer, buffer + size);
            m_width = width;
            m_height = height;
        }
        // Copied and called after the lock is released, so a hook may call Stamps or SetHook
        // without deadlock.
        hook = m_hook;
    }
    m_lastType = type;
    if (hook) {
        hook();
    }
    // Raised last: inside the hook Stamps already holds this frame, Count does not yet.
    ++m_count;
    m_inCallback = false;
}

std::vector<int> CDisplayRecorder::Stamps() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stamps;
}

std::vector<uint8_t> CDisplayRecorder::LastFrame(int* width, int* height) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    *width = m_width;
    *height = m_height;
    return m_frame;
}

void ClockedTest::SetUp() { simctl::SetTime(kMediaTestWallMs); }

void ClockedTest::TearDown() { simctl::UseRealTime(); }

void StepClock(int64_t milliseconds) { StepSimulatedWorld(milliseconds); }

void StepClockBy(int steps, int64_t milliseconds) {
    for (int i = 0; i < steps; ++i) {
        StepClock(milliseconds);
    }
}

time_t ClockSeconds() { return static_cast<time_t>(simctl::Now() / 1000); }

void CLatch::Raise() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Nothing lowers the flag, so a wait that begins after the raise returns at once.
        m_raised = true;
    }
    m_cond.notify_all();
}

void CLatch::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cond.wait(lock, [this]() { return m_raised; });
}

bool CLatch::WaitFor(uint32_t guardMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cond.wait_for(lock, std::chrono::milliseconds(guardMs), [this]() { return m_raised; });
}

bool CLatch::Raised() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_raised;
}

}  // namespace kelotest
