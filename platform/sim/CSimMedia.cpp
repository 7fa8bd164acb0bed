/*
 * Opens, steers and closes the simulated media streams: live pictures, playback by time, downloads
 * into a file and streams from a network share. A start call looks up the device in the world,
 * describes the camera behind the channel, and gives the session table a function that builds a
 * stream pump for the new handle. The pump then asks a gate whether it may send and passes the
 * data to a sink. Later calls find the session by handle and kind. Formats and the replay count
 * share one mutex, while the download rate is atomic.
 */
#include "CSimMedia.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "CSimActivity.h"
#include "CSimEventSearch.h"
#include "CSimScenario.h"
#include "CSimSearchExtras.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "CStreamPump.h"
#include "StreamFormat.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

CSimWorld& MediaWorld() { return CSimWorld::Instance(); }

}  // namespace

CSimMedia& CSimMedia::Instance() {
    // Never destroyed, like the world: stream threads may outlive static
    // destruction order.
    static CSimMedia* media = new CSimMedia();
    return *media;
}

// Returns false without touching `out` when a field is out of range. Otherwise `out` is written
// even if the result is false, so a caller has to look at the return value first.
bool CSimMedia::LocalTimeOf(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                            uint32_t second, time_t* out) {
    if (year < 1970 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59) {
        return false;
    }
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    // `struct tm` counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    local.tm_year = static_cast<int>(year) - 1900;
    local.tm_mon = static_cast<int>(month) - 1;
    local.tm_mday = static_cast<int>(day);
    local.tm_hour = static_cast<int>(hour);
    local.tm_min = static_cast<int>(minute);
    local.tm_sec = static_cast<int>(second);
    // A negative value lets mktime work out whether daylight saving time applies at that local
    // time.
    local.tm_isdst = -1;
    *out = mktime(&local);
    // mktime reports failure as -1. The test also refuses local times before the epoch, such as
    // 1970-01-01 00:00 in a zone one hour east of UTC, which gives -3600.
    return *out >= 0;
}

// Index 0 is the main stream and 1 the sub stream, the same numbers as `streamType` throughout
// this class.
CSimMedia::CSimMedia() : m_search(m_sessions), m_shares(m_sessions) {
    m_formats[0] = SimDefaultFormat(0);
    m_formats[1] = SimDefaultFormat(1);
}

// Returns a copy taken under the lock, so a stream that is being set up works with one consistent
// size and rate. The index is not checked here; StartLiveOf checks its stream type before it asks.
CSimMedia::SFormat CSimMedia::Format(int streamType) {
    std::lock_guard<std::mutex> lock(m_formatMutex);
    return m_formats[streamType];
}

// ---- live ----

uint32_t CSimMedia::StartLive(int32_t login, int channel, int streamType, bool zeroChannel, DataSink sink,
                              int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    return StartLiveOf(device, device.id, OwnerSdk, login, channel, streamType, zeroChannel, std::move(sink), handle);
}

// Opens a live stream without an SDK login: the device is found by address and account, and the
// session carries login -1. A refused account and an unreachable address give the same error.
uint32_t CSimMedia::StartLiveByAccount(const std::string& address, uint16_t port, const std::string& user,
                                       const std::string& password, int channel, int streamType, bool zeroChannel,
                                       DataSink sink, int32_t* handle) {
    std::string id;
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().FindReachable(address, port, user, password, &id) ||
        !MediaWorld().DescribeDevice(id, &device, &online, &clock)) {
        return NET_DVR_NETWORK_FAIL_CONNECT;
    }
    return StartLiveOf(device, id, OwnerStreamClient, -1, channel, streamType, zeroChannel, std::move(sink), handle);
}

// Common end of both live starts. `login` matters only for OwnerSdk; with the other owner the gate
// goes by the device and the stream client instead.
uint32_t CSimMedia::StartLiveOf(const SDeviceDesc& device, const std::string& deviceId, EOwner owner, int32_t login,
                                int channel, int streamType, bool zeroChannel, DataSink sink, int32_t* handle) {
    // Has to come before Format(), which uses the stream type as an array index.
    if (streamType < 0 || streamType > 1 || !sink || !handle) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const SFormat format = Format(streamType);
    SSimCamera camera;
    const uint32_t error = SimCameraOf(device, deviceId, channel, zeroChannel, format, true, &camera);
    if (error != 0) {
        return error;
    }
    camera.desc.streamType = static_cast<uint8_t>(streamType);
    {
        // The replay count is read once here, so a later SetLiveReplay affects only streams opened
        // after it.
        std::lock_guard<std::mutex> lock(m_formatMutex);
        camera.desc.replayFrames = m_replayFrames;
    }

    auto session = std::make_shared<SSimMediaSession>();
    session->kind = MediaLive;
    session->owner = owner;
    session->login = login;
    session->deviceId = deviceId;
    session->channel = channel;
    session->streamType = streamType;
    session->zero = zeroChannel;
    session->pictureKey = camera.pictureKey;

    // Copied out of `camera` because the clock and the gate capture them by value: both are kept
    // by the pump and are still called after this function and its locals are gone.
    const std::string clockId = camera.clockId;
    const std::string sourceId = camera.sourceId;
    const std::string stallKey = camera.stallKey;
    auto deviceClock = [clockId]() {
        const int64_t ms = MediaWorld().DeviceClock(clockId);
        // A negative clock answer becomes 0, so the pump is never given a negative time.
        return ms < 0 ? int64_t(0) : ms;
    };
    // Decides anew at each question whether the stream may send, so a lost connection or a stall
    // holds the pictures back without closing the session, and they can go on once the cause is
    // over.
    auto gate = [this, owner, login, deviceId, sourceId, stallKey]() {
        CSimWorld& world = MediaWorld();
        const bool connected = owner == OwnerSdk ? world.LoginConnected(login)
                                                 : world.DeviceOnline(deviceId) && world.StreamClientInitialised();
        // With a source device named, both devices must be online: the one the stream was opened
        // on and the one the picture comes from.
        if (!connected || (!sourceId.empty() && !world.DeviceOnline(sourceId))) {
            return false;
        }
        return !m_sessions.Stalled(stallKey);
    };
    // Built as a function because the sink needs the handle, which is known only once the session
    // table assigns it. It captures locals by reference, so it must run before this function
    // returns.
    auto start = [&](int32_t id) {
        return kelomedia::CStreamPump::StartLive(
            camera.desc, deviceClock, CSimMediaSessions::HandleSink(sink, id), gate,
            CSimActivity::Instance().NewWorker(true, "simulated live stream pump"));
    };
    return m_sessions.Add(session, start, handle) ? 0 : NET_DVR_MAX_NUM;
}

// Opens a main or sub stream whose receiver can be set or changed later. The session is started
// with a forwarding sink; until SetLiveSink names a receiver, pictures are dropped and only the
// header is kept.
uint32_t CSimMedia::StartPushLive(int32_t login, int channel, int streamType, int32_t* handle) {
    auto holder = std::make_shared<SSimSinkHolder>();
    DataSink sink = [holder](int32_t id, uint32_t type, const uint8_t* data, uint32_t length) {
        // The mutex is recursive because the receiver is called while it is held: a receiver that
        // calls SetLiveSink for its own handle from within the callback does not lock itself out.
        std::lock_guard<std::recursive_mutex> lock(holder->mutex);
        // Type 1 is the stream header. It is stored even with no receiver set, so that SetLiveSink
        // can hand it to one that arrives later.
        if (type == 1) {
            holder->header.assign(data, data + length);
        }
        if (holder->sink) {
            holder->sink(id, type, data, length);
        }
    };
    const uint32_t error = StartLive(login, channel, streamType, false, std::move(sink), handle);
    if (error == 0) {
        // Only this step makes the session fit for SetLiveSink. A header that came in before it is
        // not lost, since the forwarding sink already writes to the same holder.
        m_sessions.With(*handle, MediaLive, [&](SSimMediaSession& session) { session.sink = holder; });
    }
    return error;
}

// Works only for sessions of StartPushLive; a stream opened with a fixed sink has no holder and
// gets the order error. Taking the holder's mutex waits for a delivery on another thread, so the
// old receiver gets nothing after the return. An empty sink detaches the receiver.
uint32_t CSimMedia::SetLiveSink(int32_t handle, DataSink sink) {
    const std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaLive);
    if (!session || !session->sink) {
        return NET_DVR_ORDER_ERROR;
    }
    std::lock_guard<std::recursive_mutex> lock(session->sink->mutex);
    session->sink->sink = std::move(sink);
    // A receiver that joins late has missed the header, so it gets the stored one before any
    // further picture. If none has arrived yet, the forwarding sink delivers it when it comes.
    if (session->sink->sink && !session->sink->header.empty()) {
        const std::vector<uint8_t> header = session->sink->header;
        session->sink->sink(handle, 1, header.data(), static_cast<uint32_t>(header.size()));
    }
    // The new receiver joins in the middle of the stream and can decode only from a key frame
    // onwards.
    session->pump->RequestKeyFrame();
    return 0;
}

// The kind is part of the lookup, so the handle of a playback or download is answered with the
// order error and that session goes on.
uint32_t CSimMedia::StopLive(int32_t handle) { return m_sessions.Stop(handle, MediaLive) ? 0 : NET_DVR_ORDER_ERROR; }

// Asks for a key frame on each open live stream of the channel and stream type, whichever login or
// client opened it, since sessions are compared by device id. With no such stream open the call
// still succeeds.
uint32_t CSimMedia::MakeKeyFrame(int32_t login, int channel, EKeyFrame kind) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    const bool zero = kind == KeyZero;
    // Zero channels are numbered from 1 to the device's count, apart from the ordinary channels:
    // with `zeroChannels` 1 only channel 1 passes, whatever the channel list holds.
    if (zero ? (channel < 1 || channel > device.zeroChannels) : device.FindChannel(channel) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    const int streamType = kind == KeySub ? 1 : 0;
    m_sessions.ForEach([&](SSimMediaSession& s) {
        if (s.kind == MediaLive && s.deviceId == device.id && s.channel == channel && s.zero == zero &&
            s.streamType == streamType) {
            s.pump->RequestKeyFrame();
        }
    });
    return 0;
}

// Reads or writes the four picture settings of a live session, each from 1 to 10. They are only
// stored here. A write is all or nothing: {5, 5, 11, 5} gives the parameter error and leaves the
// old four in place.
uint32_t CSimMedia::VideoEffect(int32_t handle, uint32_t values[4], bool set) {
    uint32_t error = 0;
    const bool found = m_sessions.With(handle, MediaLive, [&](SSimMediaSession& session) {
        for (int i = 0; i < 4; ++i) {
            if (set) {
                if (values[i] < 1 || values[i] > 10) {
                    error = NET_DVR_PARAMETER_ERROR;
                    // Leaves only the lambda; the error is carried out through the captured
                    // variable.
                    return;
                }
            } else {
                values[i] = session.effect[i];
            }
        }
        if (set) {
            std::copy(values, values + 4, session.effect);
        }
    });
    return found ? error : NET_DVR_ORDER_ERROR;
}

// ---- record search ----

uint32_t CSimMedia::FindFile(int32_t login, int channel, uint32_t recordType, time_t from, time_t to,
                             const std::string& card, int32_t* handle) {
    // Searches use the main stream's format, as playback, download and Recordings do, so that all
    // of them build the timeline from the same figures.
    return m_search.Open(login, channel, recordType, from, to, Format(0), card, handle);
}

int CSimMedia::FindNext(int32_t handle, simctl::RecordSegment* segment, uint32_t* error) {
    return m_search.Next(handle, segment, error);
}

uint32_t CSimMedia::FindClose(int32_t handle) { return m_search.Close(handle); }

// ---- playback and download ----

uint32_t CSimMedia::StartPlayback(int32_t login, int channel, time_t from, time_t to, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    uint32_t error = SimDescribeSpan(login, channel, from, to, &device, &clock);
    if (error != 0) {
        return error;
    }
    const SFormat format = Format(0);
    if (!SimRecords(device, channel)) {
        return NET_DVR_NO_SUCH_FILE;
    }
    const time_t now = static_cast<time_t>(clock / 1000);
    std::vector<kelomedia::SRecordSegment> segments;
    std::vector<simctl::SearchRecord> exact;
    if (CSimSearchExtras::Instance().ExactRecordings(device.id, channel, &exact)) {
        for (const auto& r : exact) {
            // Keeps each recording that overlaps the span. One that ends exactly at `from` or
            // begins exactly at `to` is left out.
            if (r.end > from && r.begin < to) {
                kelomedia::SRecordSegment s;
                s.begin = r.begin;
                s.end = r.end;
                s.type = static_cast<uint8_t>(r.type);
                s.fileName = r.fileName;
                s.size = r.size;
                segments.push_back(s);
            }
        }
    } else {
        segments = SimTimeline(device, channel, format).Segments(from, to, now);
    }
    const auto pieces = SimPieces(segments, from, to);
    if (pieces.empty()) {
        return NET_DVR_NO_SUCH_FILE;
    }
    SSimCamera camera;
    if ((error = SimCameraOf(device, device.id, channel, false, format, false, &camera)) != 0) {
        return error;
    }
    camera.desc.recorded = true;

    auto session = std::make_shared<SSimMediaSession>();
    session->kind = MediaPlayback;
    session->login = login;
    session->deviceId = device.id;
    session->channel = channel;
    session->sink = std::make_shared<SSimSinkHolder>();
    std::shared_ptr<SSimSinkHolder> holder = session->sink;
    const std::string heldId = device.id;
    // The pump asks before the header and before every picture: the first
    // open gate lets the header go.
    auto headerGone = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> laterHold = CSimSearchExtras::Instance().LaterPicturesHold(heldId, channel);
    // The order of the checks matters: the hold on pictures counts only once the header has been
    // let through, and `headerGone` is set only after all other checks passed. A playback can thus
    // be made to send its header and then go quiet.
    auto gate = [login, holder, heldId, channel, headerGone, laterHold]() {
        CSimSearchExtras& extras = CSimSearchExtras::Instance();
        if (extras.HeaderHeld(heldId, channel)) {
            return false;  // answers, but sends nothing
        }
        // `laterHold` was fetched when this playback was opened and may be null, hence the test
        // before it is read.
        if (headerGone->load() && (extras.PicturesHeld(heldId, channel) || (laterHold && laterHold->load()))) {
            return false;
        }
        {
            std::lock_guard<std::recursive_mutex> lock(holder->mutex);
            // Without this check the pump would run on and the header and first pictures would be
            // lost before a receiver exists.
            if (!holder->sink) {
                return false;  // nobody takes the data yet
            }
        }
        if (!MediaWorld().LoginConnected(login)) {
            return false;
        }
        headerGone->store(true);
        return true;
    };
    auto start = [&](int32_t id) {
        auto pumpSink = [holder, id, heldId, channel](int type, const uint8_t* data, size_t length) {
            // The receiver is tested again because it may have been removed between the gate's
            // answer and this delivery. A picture, type 2, is counted only if it was really handed
            // over.
            std::lock_guard<std::recursive_mutex> lock(holder->mutex);
            if (holder->sink) {
                holder->sink(id, static_cast<uint32_t>(type), data, static_cast<uint32_t>(length));
                if (type == 2) {
                    CSimSearchExtras::Instance().NotePictureSent(heldId, channel);
                }
            }
        };
        // The pump works in milliseconds, while `from` and `to` are in seconds.
        return kelomedia::CStreamPump::StartPlayback(
            camera.desc, static_cast<int64_t>(from) * 1000, static_cast<int64_t>(to) * 1000, pieces, pumpSink, gate,
            CSimActivity::Instance().NewWorker(true, "simulated playback stream pump"));
    };
    return m_sessions.Add(session, start, handle) ? 0 : NET_DVR_MAX_NUM;
}

// No header is stored for playback: the gate keeps it back until the first receiver is set.
// Setting an empty sink closes the gate, so the stream waits until another receiver comes.
uint32_t CSimMedia::SetPlaybackSink(int32_t handle, DataSink sink) {
    std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaPlayback);
    if (!session) {
        return NET_DVR_ORDER_ERROR;
    }
    // Waits for a delivery in flight: the old sink is not called afterwards.
    std::lock_guard<std::recursive_mutex> lock(session->sink->mutex);
    session->sink->sink = std::move(sink);
    return 0;
}

// Serves playbacks and downloads alike. A lost login refuses every command, even reading the
// position.
uint32_t CSimMedia::PlaybackControl(int32_t handle, uint32_t command, uint32_t in, uint32_t* out) {
    std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaPlayback | MediaDownload);
    if (!session) {
        return NET_DVR_ORDER_ERROR;
    }
    if (!MediaWorld().LoginConnected(session->login)) {
        return NET_DVR_NETWORK_FAIL_CONNECT;
    }
    switch (command) {
        case NET_DVR_PLAYSTART:
            session->pump->Start();
            return 0;
        case NET_DVR_PLAYPAUSE:
            session->pump->SetPaused(true);
            return 0;
        case NET_DVR_PLAYRESTART:
            session->pump->SetPaused(false);
            return 0;
        case NET_DVR_PLAYFAST:
        case NET_DVR_PLAYSLOW:
        case NET_DVR_PLAYNORMAL:
            // The data goes as fast as it is taken; the player sets the pace.
            return session->kind == MediaPlayback ? 0 : NET_DVR_NOSUPPORT;
        case NET_DVR_PLAYGETPOS:
            if (out == nullptr) {
                return NET_DVR_PARAMETER_ERROR;
            }
            *out = static_cast<uint32_t>(session->pump->Position());
            return 0;
        case NET_DVR_PLAYSETRATE:
            // Converts kilobits to bytes per second, 1000 / 8 = 125, so 4096 becomes 512000.
            // Values above 34359738 would overflow 32 bits and are set to the maximum instead.
            session->pump->SetByteRateLimit(in > 0xFFFFFFFFu / 125u ? 0xFFFFFFFFu : in * 125u);
            return 0;
        default:
            return NET_DVR_NOSUPPORT;
    }
}

uint32_t CSimMedia::StopPlayback(int32_t handle) {
    return m_sessions.Stop(handle, MediaPlayback) ? 0 : NET_DVR_ORDER_ERROR;
}

// Finds the recording by file name among the channels that record, the first match winning, and
// writes its whole length to `path`. Progress is then read through DownloadPos.
uint32_t CSimMedia::StartDownload(int32_t login, const std::string& fileName, const std::string& path,
                                  int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    if (fileName.empty() || path.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const SFormat format = Format(0);
    const time_t now = static_cast<time_t>(clock / 1000);
    kelomedia::SRecordSegment segment;
    int channel = -1;
    for (const SChannelDesc& ch : device.channels) {
        if (SimRecords(device, ch.number) && SimTimeline(device, ch.number, format).FindFile(fileName, now, &segment)) {
            channel = ch.number;
            break;
        }
    }
    if (channel < 0) {
        return NET_DVR_NO_SUCH_FILE;
    }
    SSimCamera camera;
    if (SimCameraOf(device, device.id, channel, false, format, false, &camera) != 0) {
        return NET_DVR_NO_SUCH_FILE;
    }
    camera.desc.recorded = true;
    auto holder = std::make_shared<SSimFileHolder>();
    // Opened only after the recording and camera are found, because "wb" empties an existing file:
    // a request for an unknown name leaves the target alone.
    holder->file = std::fopen(path.c_str(), "wb");
    if (!holder->file) {
        return NET_DVR_CREATE_FILE_ERROR;
    }
    auto session = std::make_shared<SSimMediaSession>();
    session->kind = MediaDownload;
    session->login = login;
    session->deviceId = device.id;
    session->channel = channel;
    session->file = holder;
    // Ignores the data type, so the header and the pictures land in the file in the order sent.
    // After one short write `failed` stays set, nothing more is written and DownloadPos reports
    // 200.
    auto pumpSink = [holder](int, const uint8_t* data, size_t length) {
        std::lock_guard<std::mutex> lock(holder->mutex);
        if (holder->file && !holder->failed && std::fwrite(data, 1, length, holder->file) != length) {
            holder->failed = true;
        }
    };
    auto gate = [login]() { return MediaWorld().LoginConnected(login); };
    std::vector<kelomedia::CStreamPump::SPiece> pieces = SimPieces({segment}, segment.begin, segment.end);
    auto start = [&](int32_t) {
        return kelomedia::CStreamPump::StartPlayback(
            camera.desc, static_cast<int64_t>(segment.begin) * 1000, static_cast<int64_t>(segment.end) * 1000, pieces,
            pumpSink, gate, CSimActivity::Instance().NewWorker(true, "simulated download stream pump"));
    };
    // Without a session nobody else would close the file, so it is done here.
    if (!m_sessions.Add(session, start, handle)) {
        std::fclose(holder->file);
        holder->file = nullptr;
        return NET_DVR_MAX_NUM;
    }
    // Comes after Add because the pump does not exist before. A rate of 0 skips the call and
    // leaves the pump's own setting; the conversion is the one used for NET_DVR_PLAYSETRATE.
    if (const uint32_t kbit = m_downloadKbit.load()) {
        session->pump->SetByteRateLimit(kbit > 0xFFFFFFFFu / 125u ? 0xFFFFFFFFu : kbit * 125u);
    }
    return 0;
}

// Returns -1 with an error for an unknown handle, 200 for a failed write or a lost login, 100 once
// the file is closed, and the pump's position until then. A lost login gives 200 even if all data
// was already written.
int CSimMedia::DownloadPos(int32_t handle, uint32_t* error) {
    std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaDownload);
    if (!session) {
        *error = NET_DVR_ORDER_ERROR;
        return -1;
    }
    *error = 0;
    {
        // The inner scope lets go of the mutex before the pump is asked; it is not recursive and
        // is locked again further down.
        std::lock_guard<std::mutex> lock(session->file->mutex);
        if (session->file->failed) {
            return 200;
        }
    }
    if (!MediaWorld().LoginConnected(session->login)) {
        return 200;
    }
    if (!session->pump->Finished()) {
        return session->pump->Position();
    }
    // Everything was written (the pump hands nothing more to the file once
    // finished): close it, so that 100 means the file is complete.
    std::lock_guard<std::mutex> lock(session->file->mutex);
    if (session->file->file) {
        // fclose writes out what is still buffered, so a full disk may show only here. `failed`
        // then keeps later calls at 200, while after a good close the null pointer lets them
        // return 100 again.
        const bool closed = std::fclose(session->file->file) == 0;
        session->file->file = nullptr;
        if (!closed) {
            session->file->failed = true;
            return 200;
        }
    }
    return 100;
}

uint32_t CSimMedia::StopDownload(int32_t handle) {
    return m_sessions.Stop(handle, MediaDownload) ? 0 : NET_DVR_ORDER_ERROR;
}

bool CSimMedia::HasSession(int32_t handle) { return m_sessions.Has(handle); }

// ---- network storage ----

bool CSimMedia::MountShare(const std::string& folder, const std::string& share) {
    return m_shares.Mount(folder, share);
}

bool CSimMedia::UnmountShare(const std::string& folder) { return m_shares.Unmount(folder); }

std::string CSimMedia::ShareOf(const std::string& folder) { return m_shares.ShareOf(folder); }

uint32_t CSimMedia::StartShareStream(const std::string& folder, time_t from, time_t to, int disk, DataSink sink,
                                     int32_t* handle) {
    return m_shares.StartStream(folder, from, to, disk, Format(0), std::move(sink), handle);
}

int CSimMedia::SharePos(int32_t handle) { return m_shares.Position(handle); }

uint32_t CSimMedia::StopShareStream(int32_t handle) { return m_shares.StopStream(handle); }

// ---- world ----

void CSimMedia::StopOwner(EOwner owner) {
    m_sessions.StopOwner(owner);
    // Open record searches go together with the SDK's sessions; stopping another owner leaves them
    // alone.
    if (owner == OwnerSdk) {
        m_search.Clear();
    }
}

// Answers only for playback handles. A download or live handle returns false and leaves the
// outputs unchanged.
bool CSimMedia::PlaybackOf(int32_t handle, int32_t* login, std::string* deviceId, int* channel) {
    std::shared_ptr<SSimMediaSession> session = m_sessions.Find(handle, MediaPlayback);
    if (!session) {
        return false;
    }
    *login = session->login;
    *deviceId = session->deviceId;
    *channel = session->channel;
    return true;
}

// Sessions are stopped before the settings return to their defaults, and the format mutex is taken
// only afterwards, so it is not held while streams are being stopped.
void CSimMedia::Reset() {
    CSimSearchExtras::Instance().Clear();
    CSimEventSearch::Instance().Clear();
    StopOwner(OwnerSdk);
    StopOwner(OwnerStreamClient);
    StopOwner(OwnerRecordedFile);
    m_sessions.ClearSteering();
    m_shares.Clear();
    std::lock_guard<std::mutex> lock(m_formatMutex);
    m_formats[0] = SimDefaultFormat(0);
    m_formats[1] = SimDefaultFormat(1);
    m_replayFrames = 0;
    m_downloadKbit = 0;
}

// Read once by StartDownload, so a running download keeps its rate; 0 means that no rate is set.
void CSimMedia::SetDownloadRate(uint32_t kbitPerSecond) { m_downloadKbit = kbitPerSecond; }

// Accepts sides from 64 to 4096 and at least 1 frame per second. Live streams read the format when
// they are opened, so running ones keep theirs. Changing stream type 0 also changes the format
// used for recordings.
bool CSimMedia::SetVideoFormat(int streamType, int width, int height, int fps) {
    if (streamType < 0 || streamType > 1 || width < 64 || height < 64 || width > 4096 || height > 4096 || fps < 1 ||
        fps > kSimMaxFps) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_formatMutex);
    m_formats[streamType] = SFormat{width, height, fps};
    return true;
}

void CSimMedia::SetLiveReplay(int frames) {
    std::lock_guard<std::mutex> lock(m_formatMutex);
    m_replayFrames = frames > 0 ? frames : 0;
}

uint32_t CSimMedia::PictureIdentity(const std::string& deviceId, int channel) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock)) {
        return 0;
    }
    SSimCamera camera;
    // The fixed format only fills the parameter: the identity is made from the serial number and
    // channel alone, so it does not depend on SetVideoFormat. A result of 0 stands for an unknown
    // device or camera.
    if (SimCameraOf(device, deviceId, channel, false, SFormat{640, 360, 25}, false, &camera) != 0) {
        return 0;
    }
    return kelomedia::CameraId(camera.desc.serial, camera.desc.channel);
}

// Holds back live pictures through the gate in StartLiveOf while the sessions stay open. The gates
// of playback and download do not look at this mark.
bool CSimMedia::Stall(const std::string& deviceId, int channel, bool stalled) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || device.FindChannel(channel) == nullptr) {
        return false;
    }
    m_sessions.SetStalled(SimMediaKey(deviceId, channel), stalled);
    return true;
}

// Returns false only for an unknown device or channel. If the camera behind a known channel cannot
// be described, the channel's own key is used, so a position can still be set and read back.
bool CSimMedia::PtzKey(const std::string& deviceId, int channel, std::string* key) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || device.FindChannel(channel) == nullptr) {
        return false;
    }
    // Also the channels of recorders that show this camera.
    SSimCamera camera;
    *key = SimCameraOf(device, deviceId, channel, false, SFormat{640, 360, 25}, false, &camera) == 0
               ? camera.pictureKey
               : SimMediaKey(deviceId, channel);
    return true;
}

bool CSimMedia::SetPtz(const std::string& deviceId, int channel, float pan, float tilt, float zoom) {
    std::string key;
    if (!PtzKey(deviceId, channel, &key)) {
        return false;
    }
    m_sessions.SetPtz(key, pan, tilt, zoom);
    return true;
}

bool CSimMedia::GetPtz(const std::string& deviceId, int channel, float* pan, float* tilt, float* zoom) {
    std::string key;
    if (!PtzKey(deviceId, channel, &key)) {
        return false;
    }
    m_sessions.PtzOf(key, pan, tilt, zoom);
    return true;
}

void CSimMedia::SetPtzOf(const std::string& pictureKey, float pan, float tilt, float zoom) {
    m_sessions.SetPtz(pictureKey, pan, tilt, zoom);
}

void CSimMedia::PtzOf(const std::string& pictureKey, float* pan, float* tilt, float* zoom) {
    m_sessions.PtzOf(pictureKey, pan, tilt, zoom);
}

int CSimMedia::LiveCount() { return m_sessions.Count(MediaLive); }

void CSimMedia::LiveUsage(const std::string& deviceId, int channel, int* sessions, uint64_t* bytes) {
    int count = 0;
    uint64_t sent = 0;
    // Adds up the live sessions of all owners and of both stream types. A session without a pump
    // is counted but adds no bytes.
    m_sessions.ForEach([&](SSimMediaSession& session) {
        if (session.kind == MediaLive && session.deviceId == deviceId && session.channel == channel) {
            ++count;
            if (session.pump) {
                sent += session.pump->BytesSent();
            }
        }
    });
    *sessions = count;
    *bytes = sent;
}

void CSimMedia::DeviceUsage(const std::string& deviceId, int* mainLive, int* otherLive, int* playbacks) {
    int main = 0;
    int other = 0;
    int played = 0;
    m_sessions.ForEach([&](SSimMediaSession& session) {
        if (session.deviceId != deviceId) {
            return;
        }
        if (session.kind == MediaLive) {
            // Sub streams and zero channels both count as `other`; only an ordinary channel's main
            // stream counts as `main`. Downloads and share streams enter none of the three
            // numbers.
            ++(session.streamType == 0 && !session.zero ? main : other);
        } else if (session.kind == MediaPlayback) {
            ++played;
        }
    });
    *mainLive = main;
    *otherLive = other;
    *playbacks = played;
}

// Unlike DeviceUsage, this counts downloads and share streams too.
int CSimMedia::PlaybackCount() { return m_sessions.Count(MediaPlayback | MediaDownload | MediaShare); }

// Lists the timeline's recordings in the span up to the device's clock. The result is empty for an
// unknown device or a channel that does not record, and exact recordings set for StartPlayback are
// not consulted.
std::vector<simctl::RecordSegment> CSimMedia::Recordings(const std::string& deviceId, int channel, time_t from,
                                                         time_t to) {
    std::vector<simctl::RecordSegment> result;
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || !SimRecords(device, channel)) {
        return result;
    }
    const SFormat format = Format(0);
    for (const auto& s : SimTimeline(device, channel, format).Segments(from, to, static_cast<time_t>(clock / 1000))) {
        result.push_back(SimSegment(s));
    }
    return result;
}

}  // namespace kelosim
