#ifndef KELOSIM_CSIMMEDIASESSIONS_H
#define KELOSIM_CSIMMEDIASESSIONS_H

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kelomedia {
class CStreamPump;
}

namespace kelosim {

enum ESimMediaKind { MediaLive = 1, MediaPlayback = 2, MediaDownload = 4, MediaShare = 8 };

// Where the data of a session goes when its sink may change while it flows
// (a playback gets its sink after it was opened, a pushed live view once
// the client took it).
struct SSimSinkHolder {
    using Sink = std::function<void(int32_t handle, uint32_t type, const uint8_t* data, uint32_t length)>;
    std::recursive_mutex mutex;  // held while the sink runs
    Sink sink;
    // A pushed stream's header, for a sink set after it went out.
    std::vector<uint8_t> header;
};

// The file a download writes.
struct SSimFileHolder {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool failed = false;
};

// One stream of the simulated media: a live view, playback, download or
// share stream, with the pump that feeds it.
struct SSimMediaSession {
    int kind = MediaLive;
    int owner = 0;  // the library that opened it (CSimMedia::EOwner)
    int32_t login = -1;
    std::string deviceId;
    int channel = 0;
    int streamType = 0;
    bool zero = false;
    std::string pictureKey;
    std::shared_ptr<kelomedia::CStreamPump> pump;
    uint32_t effect[4] = {6, 6, 6, 6};
    std::shared_ptr<SSimSinkHolder> sink;
    std::shared_ptr<SSimFileHolder> file;
};

// The open sessions of the simulated media by handle, with what steers
// their flow: stalled channels and the cameras' PTZ positions. A session
// ends by being taken out first, so nothing reaches a stopped one.
class CSimMediaSessions {
public:
    using StartPump = std::function<std::shared_ptr<kelomedia::CStreamPump>(int32_t handle)>;
    using PumpSink = std::function<void(int type, const uint8_t* data, size_t length)>;

    // What a pump hands over, passed on to a sink with the session's handle.
    static PumpSink HandleSink(SSimSinkHolder::Sink sink, int32_t handle);

    static constexpr size_t kMaxSessions = 512;

    // Registers a session whose pump `start` makes for its new handle, so
    // the handle is known before the first block goes out; false when the
    // table is full.
    bool Add(const std::shared_ptr<SSimMediaSession>& session, const StartPump& start, int32_t* handle);
    // A handle for something that is not a session (a record search).
    int32_t NewHandle();
    // Null when no session of one of the kinds has the handle.
    std::shared_ptr<SSimMediaSession> Find(int32_t handle, int kinds);
    // Runs `use` on the session under the table's lock; false without one.
    bool With(int32_t handle, int kinds, const std::function<void(SSimMediaSession&)>& use);
    void ForEach(const std::function<void(SSimMediaSession&)>& use);
    // Ends a session of one of the kinds; false when there is none.
    bool Stop(int32_t handle, int kinds);
    void StopOwner(int owner);
    bool Has(int32_t handle);
    int Count(int kinds);

    void SetStalled(const std::string& key, bool stalled);
    bool Stalled(const std::string& key);
    // Also moves the live sessions that show the camera.
    void SetPtz(const std::string& pictureKey, float pan, float tilt, float zoom);
    // The camera's position as last set; false (and 0, 0, 1) when never set.
    bool PtzOf(const std::string& pictureKey, float* pan, float* tilt, float* zoom);
    // Forgets stalls and PTZ positions (the sessions are stopped first).
    void ClearSteering();

private:
    static void StopSessions(const std::vector<std::shared_ptr<SSimMediaSession>>& sessions);

    std::mutex m_mutex;
    int32_t m_nextHandle = 0;
    std::map<int32_t, std::shared_ptr<SSimMediaSession>> m_sessions;
    std::map<std::string, bool> m_stalls;
    std::map<std::string, std::vector<float>> m_ptz;
};

}  // namespace kelosim

#endif
