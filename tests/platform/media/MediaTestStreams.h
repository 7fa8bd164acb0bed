#ifndef KELO_TESTS_PLATFORM_MEDIA_MEDIATESTSTREAMS_H
#define KELO_TESTS_PLATFORM_MEDIA_MEDIATESTSTREAMS_H

#include <atomic>
#include <chrono>
#include <cstdint>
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

// Collects what a port's display callback delivers. One per port at a time.
class CDisplayRecorder {
public:
    explicit CDisplayRecorder(int port);
    ~CDisplayRecorder();

    // The callback to register for the port.
    static void Callback(int port, char* buffer, int size, int width, int height, int stamp, int type, int reserved);

    int Count() const { return m_count; }
    bool WaitForCount(int count, int timeoutMs = 5000) const;
    std::vector<int> Stamps() const;
    // The last frame (YV12) and its size; kept only when asked for.
    void KeepFrames(bool keep) { m_keep = keep; }
    std::vector<uint8_t> LastFrame(int* width, int* height) const;
    int LastType() const { return m_lastType; }
    // Makes each callback take this long.
    void SetDelay(int ms) { m_delayMs = ms; }
    bool InCallback() const { return m_inCallback; }
    // Runs inside the callback, on the decoding thread.
    void SetHook(std::function<void()> hook);

private:
    void Record(char* buffer, int size, int width, int height, int stamp, int type);

    int m_port;
    std::atomic<int> m_count{0};
    std::atomic<int> m_delayMs{0};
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

// Polls a condition every 5 ms until it holds or the time runs out.
bool WaitUntilTrue(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace kelotest

#endif
