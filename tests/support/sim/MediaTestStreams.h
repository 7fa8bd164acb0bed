#ifndef KELO_TESTS_PLATFORM_MEDIA_MEDIATESTSTREAMS_H
#define KELO_TESTS_PLATFORM_MEDIA_MEDIATESTSTREAMS_H

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kelotest {

// A stream of the simulated cameras' format, made in the test.
struct SMediaTestStream {
    std::vector<uint8_t> header;                // 40 bytes
    std::vector<std::vector<uint8_t>> packets;  // one per frame
    std::vector<uint32_t> osd;                  // OSD time of each packet
    uint32_t cameraId = 0;

    std::vector<uint8_t> Joined() const;  // header and packets, as a file holds them
};

// `frames` frames at `fps` of camera (serial, channel), a key frame every
// `gop` frames; the first frame shows `startMs` (device clock). With
// `leadingP` the stream starts with that many P frames before its first key.
SMediaTestStream MakeMediaTestStream(const std::string& serial, int channel, int width, int height, int fps, int frames,
                                     int64_t startMs, int gop = 10, int leadingP = 0, bool fisheye = false);

// Collects what a port's display callback delivers. One per port at a time;
// its destruction waits for a callback that is still running.
class CDisplayRecorder {
public:
    explicit CDisplayRecorder(int port);
    ~CDisplayRecorder();

    // The callback to register for the port.
    static void Callback(int port, char* buffer, int size, int width, int height, int stamp, int type, int reserved);

    int Count() const { return m_count; }
    std::vector<int> Stamps() const;
    // The last frame (YV12) and its size; kept only when asked for.
    void KeepFrames(bool keep) { m_keep = keep; }
    std::vector<uint8_t> LastFrame(int* width, int* height) const;
    int LastType() const { return m_lastType; }
    bool InCallback() const { return m_inCallback; }
    // Runs inside the callback, on the decoding thread.
    void SetHook(std::function<void()> hook);

private:
    void Record(char* buffer, int size, int width, int height, int stamp, int type);

    int m_port;
    int m_inFlight = 0;  // callbacks running, under the recorders' mutex
    std::atomic<int> m_count{0};
    std::atomic<bool> m_keep{false};
    std::atomic<bool> m_inCallback{false};
    std::atomic<int> m_lastType{0};
    mutable std::mutex m_mutex;
    std::vector<int> m_stamps;
    std::vector<uint8_t> m_frame;
    int m_width = 0;
    int m_height = 0;
    std::function<void()> m_hook;
};

// The wall time the clocked tests start at (a weekday morning, local time
// of the machine aside).
constexpr int64_t kMediaTestWallMs = 1709632800000LL;

// A test on the manual clock: it starts at kMediaTestWallMs and moves only
// when the test steps it; at the end the clock follows the system again.
class ClockedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Waits until everything due now was delivered, moves the clock and waits
// again for what became due (StepSimulatedWorld; AdvanceClock is the verb).
void StepClock(int64_t milliseconds);
// `steps` such steps of `milliseconds` each, so that what is due inside the
// span comes at its own time rather than late in one burst.
void StepClockBy(int steps, int64_t milliseconds);
// The clock's wall time in seconds.
time_t ClockSeconds();

// A flag one thread raises and others wait for.
class CLatch {
public:
    void Raise();
    void Wait();
    // Wait with a hang guard of `guardMs` of real time: false when it passed
    // unraised.
    bool WaitFor(uint32_t guardMs);
    bool Raised();

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_raised = false;
};

}  // namespace kelotest

#endif
