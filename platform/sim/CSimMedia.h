#ifndef KELOSIM_CSIMMEDIA_H
#define KELOSIM_CSIMMEDIA_H

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CSimMediaSessions.h"
#include "CSimRecordSearch.h"
#include "CSimShares.h"
#include "SimVideoFormat.h"
#include "simctl/SimMediaControl.h"

namespace kelosim {

struct SDeviceDesc;

// The video side of the simulated world: live streams of the devices'
// channels, their recordings (a seeded timeline per channel), searches,
// playbacks and downloads, and the shares of network storage. The stand-in
// libraries are thin C layers over it.
//
// Operations return 0 or the network device SDK's error number. Every
// stream runs on a thread of its own; stopping one waits for that thread,
// so no data is delivered after a stop has returned (a stop made from the
// stream's own callback only marks it stopped).
class CSimMedia {
public:
    // Called on the stream's thread with the stream's handle, type 1 for the
    // 40-byte stream header (always first) and 2 for packets.
    using DataSink = std::function<void(int32_t handle, uint32_t type, const uint8_t* data, uint32_t length)>;

    enum EOwner { OwnerSdk, OwnerStreamClient, OwnerRecordedFile };
    enum EKeyFrame { KeyMain, KeySub, KeyZero };

    static CSimMedia& Instance();

    // A device's date and time as the libraries pass it (year with century,
    // month 1-12, ...), read in the host's local time with daylight saving
    // left to the system; false when it is not a date from 1970 on.
    static bool LocalTimeOf(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                            uint32_t second, time_t* out);

    // ---- live ----
    uint32_t StartLive(int32_t login, int channel, int streamType, bool zeroChannel, DataSink sink, int32_t* handle);
    // A stream media server session: the device is reached by its address
    // and account instead of a login.
    uint32_t StartLiveByAccount(const std::string& address, uint16_t port, const std::string& user,
                                const std::string& password, int channel, int streamType, bool zeroChannel,
                                DataSink sink, int32_t* handle);
    // A stream the device pushes after a preview request: it runs from now,
    // but its data goes nowhere until SetLiveSink gives it a sink.
    uint32_t StartPushLive(int32_t login, int channel, int streamType, int32_t* handle);
    // The sink of a pushed stream (null removes it); a new sink gets the
    // stream header first and the next frame is a key frame.
    uint32_t SetLiveSink(int32_t handle, DataSink sink);
    uint32_t StopLive(int32_t handle);
    uint32_t MakeKeyFrame(int32_t login, int channel, EKeyFrame kind);
    uint32_t VideoEffect(int32_t handle, uint32_t values[4], bool set);

    // ---- record search: statuses 1000 found, 1001 none, 1002 still
    // searching, 1003 no more; -1 with *error for a call that fails ----
    // `locked`: 0 only unlocked files, 1 only locked ones, any other value
    // both; `passLimit`: the most records one search gives.
    uint32_t FindFile(int32_t login, int channel, uint32_t recordType, time_t from, time_t to, const std::string& card,
                      int32_t* handle, uint32_t locked, size_t passLimit);
    int FindNext(int32_t handle, simctl::RecordSegment* segment, uint32_t* error);
    uint32_t FindClose(int32_t handle);
    // A handle for another kind of search, from the same numbers.
    int32_t NewSearchHandle() { return m_sessions.NewHandle(); }

    // ---- playback and download ----
    // The flow starts with PlaybackControl(1). Without a sink nothing flows.
    uint32_t StartPlayback(int32_t login, int channel, time_t from, time_t to, int32_t* handle);
    uint32_t SetPlaybackSink(int32_t handle, DataSink sink);
    // Commands 1 start, 3 pause, 4 resume, 5 faster, 6 slower, 7 normal,
    // 13 position in percent (*out), 24 transfer limit in kbit/s (0: none).
    uint32_t PlaybackControl(int32_t handle, uint32_t command, uint32_t in, uint32_t* out);
    uint32_t StopPlayback(int32_t handle);
    // A recorded file by the name a search gave, written to `path` as the
    // stream arrives (header and packets), once started with command 1.
    uint32_t StartDownload(int32_t login, const std::string& fileName, const std::string& path, int32_t* handle);
    // 0-99 while running, 100 when complete (the file is closed then), 200
    // when the transfer broke; -1 with *error for an unknown handle.
    int DownloadPos(int32_t handle, uint32_t* error);
    uint32_t StopDownload(int32_t handle);
    // Whether a live view, playback, download or share stream of that
    // handle runs (it no longer does once its stop has begun).
    bool HasSession(int32_t handle);

    // ---- network storage (recorded-file SDK and utility library) ----
    bool MountShare(const std::string& folder, const std::string& share);
    bool UnmountShare(const std::string& folder);
    std::string ShareOf(const std::string& folder);
    // Starts at once; 0 or the recorded-file SDK's error number.
    uint32_t StartShareStream(const std::string& folder, time_t from, time_t to, int disk, DataSink sink,
                              int32_t* handle);
    int SharePos(int32_t handle);  // -1 for an unknown handle
    uint32_t StopShareStream(int32_t handle);

    // ---- world ----
    void StopOwner(EOwner owner);
    void Reset();

    bool SetVideoFormat(int streamType, int width, int height, int fps);
    // Live streams started from now on replay this many pictures per
    // camera (0: every picture painted anew).
    void SetLiveReplay(int frames);
    // Downloads started from now on send at most this many kbit/s, paced on
    // the clock (0: as fast as they are taken).
    void SetDownloadRate(uint32_t kbitPerSecond);
    uint32_t PictureIdentity(const std::string& deviceId, int channel);
    bool Stall(const std::string& deviceId, int channel, bool stalled);
    bool SetPtz(const std::string& deviceId, int channel, float pan, float tilt, float zoom);
    bool GetPtz(const std::string& deviceId, int channel, float* pan, float* tilt, float* zoom);
    // By the picture key of a camera (SSimCamera::pictureKey).
    void SetPtzOf(const std::string& pictureKey, float pan, float tilt, float zoom);
    void PtzOf(const std::string& pictureKey, float* pan, float* tilt, float* zoom);
    int LiveCount();
    // The live sessions of one device channel and the bytes they have sent.
    void LiveUsage(const std::string& deviceId, int channel, int* sessions, uint64_t* bytes);
    // What one device sends now: its live sessions by stream (main, other)
    // and its playbacks. Takes no lock of the world.
    void DeviceUsage(const std::string& deviceId, int* mainLive, int* otherLive, int* playbacks);
    int PlaybackCount();
    std::vector<simctl::RecordSegment> Recordings(const std::string& deviceId, int channel, time_t from, time_t to);

    using SFormat = SSimVideoFormat;

    // The format recordings are made in (their sizes follow it).
    SFormat RecordFormat() { return Format(0); }
    // The login, device and channel of a running playback.
    bool PlaybackOf(int32_t handle, int32_t* login, std::string* deviceId, int* channel);

private:
    CSimMedia();

    uint32_t StartLiveOf(const SDeviceDesc& device, const std::string& deviceId, EOwner owner, int32_t login,
                         int channel, int streamType, bool zeroChannel, DataSink sink, int32_t* handle);
    SFormat Format(int streamType);
    // The key of the camera whose position a device channel shows.
    bool PtzKey(const std::string& deviceId, int channel, std::string* key);

    std::mutex m_formatMutex;
    SFormat m_formats[2];
    int m_replayFrames = 0;
    std::atomic<uint32_t> m_downloadKbit{0};
    CSimMediaSessions m_sessions;
    CSimRecordSearch m_search;
    CSimShares m_shares;
};

}  // namespace kelosim

#endif
