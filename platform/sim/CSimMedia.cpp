#include "CSimMedia.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CRecordingTimeline.h"
#include "CSimScenario.h"
#include "CSimWorld.h"
#include "CStreamPump.h"
#include "StreamFormat.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

constexpr size_t kMediaMaxSessions = 512;
constexpr int kMediaShareDays = 30;

// Error numbers of the recorded-file SDK.
constexpr uint32_t kMediaShareBadParameter = 1;
constexpr uint32_t kMediaShareNoFile = 10;
constexpr uint32_t kMediaShareBadFolder = 14;

enum EMediaKind { MediaLive = 1, MediaPlayback = 2, MediaDownload = 4, MediaShare = 8 };

CSimWorld& MediaWorld() { return CSimWorld::Instance(); }

bool MediaParseFormat(const QByteArray& text, CSimMedia::SFormat* format) {
    int w = 0, h = 0, fps = 0;
    if (std::sscanf(text.constData(), "%dx%d@%d", &w, &h, &fps) != 3 || w < 64 || h < 64 || w > 4096 || h > 4096 ||
        fps < 1 || fps > 60) {
        return false;
    }
    *format = CSimMedia::SFormat{w, h, fps};
    return true;
}

CSimMedia::SFormat MediaDefaultFormat(int streamType) {
    CSimMedia::SFormat format = streamType == 0 ? CSimMedia::SFormat{1280, 720, 25} : CSimMedia::SFormat{640, 360, 15};
    const QByteArray text = qgetenv(streamType == 0 ? "KELO_SIM_MAIN_STREAM" : "KELO_SIM_SUB_STREAM");
    if (!text.isEmpty() && !MediaParseFormat(text, &format)) {
        std::fprintf(stderr, "KeloSim: ignoring %s=%s (expected WxH@fps)\n",
                     streamType == 0 ? "KELO_SIM_MAIN_STREAM" : "KELO_SIM_SUB_STREAM", text.constData());
    }
    return format;
}

std::string MediaKey(const std::string& deviceId, int channel) { return deviceId + "#" + std::to_string(channel); }

// A mount folder by one spelling, so that "/Share/Z" and "/Share/Z/" are one.
std::string MediaFolderKey(const std::string& folder) {
    std::string key = folder;
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
    return key;
}

uint32_t MediaHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h;
}

uint32_t MediaBytesPerSecond(const CSimMedia::SFormat& f) {
    // What the encoder makes of the simulated picture, roughly.
    return static_cast<uint32_t>(static_cast<uint64_t>(f.width) * static_cast<uint64_t>(f.height) *
                                 static_cast<uint64_t>(f.fps) / 20u);
}

simctl::RecordSegment MediaSegment(const kelomedia::SRecordSegment& s) {
    simctl::RecordSegment r;
    r.begin = s.begin;
    r.end = s.end;
    r.type = s.type;
    r.fileName = s.fileName;
    r.size = s.size;
    return r;
}

// Whether the device keeps recordings of the channel: its own channels, and
// IP channels that a camera is bound to.
bool MediaRecords(const SDeviceDesc& device, int channel) {
    const SChannelDesc* ch = device.FindChannel(channel);
    return device.recordingDays > 0 && ch != nullptr && (ch->kind == EChannelKind::Analog || !ch->sourceId.empty());
}

kelomedia::CRecordingTimeline MediaTimeline(const SDeviceDesc& device, int channel, const CSimMedia::SFormat& f) {
    const uint64_t seed = device.recordingSeed != 0 ? device.recordingSeed : MediaHash(device.serial);
    return kelomedia::CRecordingTimeline(seed, channel, device.recordingDays, MediaBytesPerSecond(f));
}

struct SMediaSinkHolder {
    std::recursive_mutex mutex;  // held while the sink runs
    CSimMedia::DataSink sink;
};

struct SMediaFileHolder {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool failed = false;
};

}  // namespace

struct CSimMedia::SCamera {
    kelomedia::SCameraDesc desc;
    std::string clockId;     // whose clock the picture shows
    std::string sourceId;    // the bound camera device, empty for the device's own channel
    std::string pictureKey;  // PTZ state: camera device and channel
    std::string stallKey;    // the channel as asked for
};

struct CSimMedia::SSession {
    int kind = MediaLive;
    EOwner owner = OwnerSdk;
    int32_t login = -1;
    std::string deviceId;
    int channel = 0;
    int streamType = 0;
    bool zero = false;
    std::string pictureKey;
    std::shared_ptr<kelomedia::CStreamPump> pump;
    uint32_t effect[4] = {6, 6, 6, 6};
    std::shared_ptr<SMediaSinkHolder> sink;
    std::shared_ptr<SMediaFileHolder> file;
};

struct CSimMedia::SSearch {
    int32_t login = -1;
    std::vector<simctl::RecordSegment> results;
    size_t next = 0;
    bool asked = false;
};

namespace {

// The picture a device channel sends: its own, or that of the camera bound
// to an IP channel (seen through the recorder, the same camera shows the
// same picture).
uint32_t MediaCameraOf(const SDeviceDesc& device, const std::string& deviceId, int channel, bool zero,
                       const CSimMedia::SFormat& format, bool needOnlineSource, CSimMedia::SCamera* out) {
    kelomedia::SCameraDesc& d = out->desc;
    d.width = format.width;
    d.height = format.height;
    d.fps = format.fps;
    out->stallKey = MediaKey(deviceId, zero ? 1000 + channel : channel);
    if (zero) {
        if (channel < 1 || channel > device.zeroChannels) {
            return NET_DVR_CHANNEL_ERROR;
        }
        d.serial = device.serial;
        d.channel = 1000 + channel;
        d.name = device.name + " ZERO " + std::to_string(channel);
        out->clockId = deviceId;
        out->pictureKey = out->stallKey;
        return 0;
    }
    const SChannelDesc* ch = device.FindChannel(channel);
    if (ch == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    if (ch->kind == EChannelKind::Ip) {
        SDeviceDesc source;
        bool online = false;
        int64_t clock = 0;
        if (ch->sourceId.empty() || !MediaWorld().DescribeDevice(ch->sourceId, &source, &online, &clock) ||
            (needOnlineSource && !online)) {
            return NET_DVR_IPCHAN_NOTALIVE;
        }
        d.serial = source.serial;
        d.channel = ch->sourceChannel;
        out->clockId = ch->sourceId;
        out->sourceId = ch->sourceId;
        out->pictureKey = MediaKey(ch->sourceId, ch->sourceChannel);
    } else {
        d.serial = device.serial;
        d.channel = channel;
        out->clockId = deviceId;
        out->pictureKey = MediaKey(deviceId, channel);
    }
    d.name = ch->name.empty() ? device.name + " " + std::to_string(channel) : ch->name;
    d.ptz = ch->ptz;
    d.fisheye = ch->fisheye;
    return 0;
}

std::vector<kelomedia::CStreamPump::SPiece> MediaPieces(const std::vector<kelomedia::SRecordSegment>& segments,
                                                        time_t from, time_t to) {
    std::vector<kelomedia::CStreamPump::SPiece> pieces;
    for (const auto& s : segments) {
        kelomedia::CStreamPump::SPiece p;
        p.beginMs = static_cast<int64_t>(std::max(s.begin, from)) * 1000;
        p.endMs = static_cast<int64_t>(std::min(s.end, to)) * 1000;
        p.stampBaseMs = static_cast<int64_t>(s.begin) * 1000;
        if (p.endMs > p.beginMs) {
            pieces.push_back(p);
        }
    }
    return pieces;
}

}  // namespace

CSimMedia& CSimMedia::Instance() {
    // Never destroyed, like the world: stream threads may outlive static
    // destruction order.
    static CSimMedia* media = new CSimMedia();
    return *media;
}

bool CSimMedia::LocalTimeOf(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                            uint32_t second, time_t* out) {
    if (year < 1970 || year > 2100 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59) {
        return false;
    }
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    local.tm_year = static_cast<int>(year) - 1900;
    local.tm_mon = static_cast<int>(month) - 1;
    local.tm_mday = static_cast<int>(day);
    local.tm_hour = static_cast<int>(hour);
    local.tm_min = static_cast<int>(minute);
    local.tm_sec = static_cast<int>(second);
    local.tm_isdst = -1;
    *out = mktime(&local);
    return *out >= 0;
}

CSimMedia::CSimMedia() {
    m_formats[0] = MediaDefaultFormat(0);
    m_formats[1] = MediaDefaultFormat(1);
}

// ---- sessions ----

std::shared_ptr<CSimMedia::SSession> CSimMedia::TakeSession(int32_t handle, int kind) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end() || (it->second->kind & kind) == 0) {
        return nullptr;
    }
    std::shared_ptr<SSession> session = it->second;
    m_sessions.erase(it);
    return session;
}

std::shared_ptr<CSimMedia::SSession> CSimMedia::FindSession(int32_t handle, int kind) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(handle);
    if (it == m_sessions.end() || (it->second->kind & kind) == 0) {
        return nullptr;
    }
    return it->second;
}

uint32_t CSimMedia::StopSessionOf(int32_t handle, int kind, uint32_t unknown) {
    std::shared_ptr<SSession> session = TakeSession(handle, kind);
    if (!session) {
        return unknown;
    }
    StopSessions({session});
    return 0;
}

void CSimMedia::StopSessions(const std::vector<std::shared_ptr<SSession>>& sessions) {
    for (const auto& session : sessions) {
        if (session->pump) {
            session->pump->Stop();
        }
        if (session->sink) {
            std::lock_guard<std::recursive_mutex> lock(session->sink->mutex);
            session->sink->sink = nullptr;
        }
        if (session->file) {
            std::lock_guard<std::mutex> lock(session->file->mutex);
            if (session->file->file) {
                std::fclose(session->file->file);
                session->file->file = nullptr;
            }
        }
    }
}

bool CSimMedia::StalledLocked(const std::string& key) {
    auto it = m_stalls.find(key);
    return it != m_stalls.end() && it->second;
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

uint32_t CSimMedia::StartLiveOf(const SDeviceDesc& device, const std::string& deviceId, EOwner owner, int32_t login,
                                int channel, int streamType, bool zeroChannel, DataSink sink, int32_t* handle) {
    if (streamType < 0 || streamType > 1 || !sink || !handle) {
        return NET_DVR_PARAMETER_ERROR;
    }
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[streamType];
    }
    SCamera camera;
    const uint32_t error = MediaCameraOf(device, deviceId, channel, zeroChannel, format, true, &camera);
    if (error != 0) {
        return error;
    }
    camera.desc.streamType = static_cast<uint8_t>(streamType);

    auto session = std::make_shared<SSession>();
    session->kind = MediaLive;
    session->owner = owner;
    session->login = login;
    session->deviceId = deviceId;
    session->channel = channel;
    session->streamType = streamType;
    session->zero = zeroChannel;
    session->pictureKey = camera.pictureKey;

    const std::string clockId = camera.clockId;
    const std::string sourceId = camera.sourceId;
    const std::string stallKey = camera.stallKey;
    auto deviceClock = [clockId]() {
        const int64_t ms = MediaWorld().DeviceClock(clockId);
        return ms < 0 ? int64_t(0) : ms;
    };
    auto gate = [this, owner, login, deviceId, sourceId, stallKey]() {
        CSimWorld& world = MediaWorld();
        const bool connected = owner == OwnerSdk ? world.LoginConnected(login)
                                                 : world.DeviceOnline(deviceId) && world.StreamClientInitialised();
        if (!connected || (!sourceId.empty() && !world.DeviceOnline(sourceId))) {
            return false;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        return !StalledLocked(stallKey);
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.size() >= kMediaMaxSessions) {
        return NET_DVR_MAX_NUM;
    }
    // The handle is known before the first block goes out.
    const int32_t id = m_nextHandle++;
    auto pumpSink = [sink, id](int type, const uint8_t* data, size_t length) {
        sink(id, static_cast<uint32_t>(type), data, static_cast<uint32_t>(length));
    };
    session->pump = kelomedia::CStreamPump::StartLive(camera.desc, deviceClock, pumpSink, gate);
    auto ptz = m_ptz.find(camera.pictureKey);
    if (ptz != m_ptz.end()) {
        session->pump->SetPtz(ptz->second[0], ptz->second[1], ptz->second[2]);
    }
    *handle = id;
    m_sessions[id] = session;
    return 0;
}

uint32_t CSimMedia::StopLive(int32_t handle) { return StopSessionOf(handle, MediaLive, NET_DVR_ORDER_ERROR); }

uint32_t CSimMedia::MakeKeyFrame(int32_t login, int channel, EKeyFrame kind) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    const bool zero = kind == KeyZero;
    if (zero ? (channel < 1 || channel > device.zeroChannels) : device.FindChannel(channel) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    const int streamType = kind == KeySub ? 1 : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_sessions) {
        const SSession& s = *entry.second;
        if (s.kind == MediaLive && s.deviceId == device.id && s.channel == channel && s.zero == zero &&
            s.streamType == streamType) {
            s.pump->RequestKeyFrame();
        }
    }
    return 0;
}

uint32_t CSimMedia::VideoEffect(int32_t handle, uint32_t values[4], bool set) {
    std::shared_ptr<SSession> session = FindSession(handle, MediaLive);
    if (!session) {
        return NET_DVR_ORDER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < 4; ++i) {
        if (set) {
            if (values[i] < 1 || values[i] > 10) {
                return NET_DVR_PARAMETER_ERROR;
            }
        } else {
            values[i] = session->effect[i];
        }
    }
    if (set) {
        std::copy(values, values + 4, session->effect);
    }
    return 0;
}

// ---- record search ----

uint32_t CSimMedia::FindFile(int32_t login, int channel, uint32_t recordType, time_t from, time_t to, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    if (device.FindChannel(channel) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    if (from < 0 || from >= to) {
        return NET_DVR_TIME_INPUT_ERROR;
    }
    auto search = std::make_shared<SSearch>();
    search->login = login;
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[0];
    }
    if (MediaRecords(device, channel)) {
        const time_t now = static_cast<time_t>(clock / 1000);
        for (const auto& s : MediaTimeline(device, channel, format).Segments(from, to, now)) {
            if (recordType == NET_DVR_RECORD_ALL || s.type == recordType) {
                search->results.push_back(MediaSegment(s));
                if (search->results.size() >= NET_DVR_FIND_PASS_LIMIT) {
                    break;  // the device ends a pass here; the caller asks again from there
                }
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextHandle++;
    m_searches[*handle] = search;
    return 0;
}

int CSimMedia::FindNext(int32_t handle, simctl::RecordSegment* segment, uint32_t* error) {
    int32_t login = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            *error = NET_DVR_ORDER_ERROR;
            return -1;
        }
        login = it->second->login;
    }
    if (!MediaWorld().LoginConnected(login)) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return NET_DVR_FILE_EXCEPTION;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(handle);
    if (it == m_searches.end()) {
        *error = NET_DVR_ORDER_ERROR;
        return -1;
    }
    SSearch& search = *it->second;
    *error = 0;
    if (!search.asked) {
        // The device always takes a moment before its first answer.
        search.asked = true;
        return NET_DVR_ISFINDING;
    }
    if (search.next < search.results.size()) {
        *segment = search.results[search.next++];
        return NET_DVR_FILE_SUCCESS;
    }
    return search.results.empty() ? NET_DVR_FILE_NOFIND : NET_DVR_NOMOREFILE;
}

uint32_t CSimMedia::FindClose(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0 ? 0 : NET_DVR_ORDER_ERROR;
}

// ---- playback and download ----

uint32_t CSimMedia::StartPlayback(int32_t login, int channel, time_t from, time_t to, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    uint32_t error = MediaWorld().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    if (device.FindChannel(channel) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    if (from < 0 || from >= to) {
        return NET_DVR_TIME_INPUT_ERROR;
    }
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[0];
    }
    if (!MediaRecords(device, channel)) {
        return NET_DVR_NO_SUCH_FILE;
    }
    const time_t now = static_cast<time_t>(clock / 1000);
    const auto pieces = MediaPieces(MediaTimeline(device, channel, format).Segments(from, to, now), from, to);
    if (pieces.empty()) {
        return NET_DVR_NO_SUCH_FILE;
    }
    SCamera camera;
    if ((error = MediaCameraOf(device, device.id, channel, false, format, false, &camera)) != 0) {
        return error;
    }
    camera.desc.recorded = true;

    auto session = std::make_shared<SSession>();
    session->kind = MediaPlayback;
    session->login = login;
    session->deviceId = device.id;
    session->channel = channel;
    session->sink = std::make_shared<SMediaSinkHolder>();
    std::shared_ptr<SMediaSinkHolder> holder = session->sink;
    auto gate = [login, holder]() {
        {
            std::lock_guard<std::recursive_mutex> lock(holder->mutex);
            if (!holder->sink) {
                return false;  // nobody takes the data yet
            }
        }
        return MediaWorld().LoginConnected(login);
    };
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.size() >= kMediaMaxSessions) {
        return NET_DVR_MAX_NUM;
    }
    const int32_t id = m_nextHandle++;
    auto pumpSink = [holder, id](int type, const uint8_t* data, size_t length) {
        std::lock_guard<std::recursive_mutex> lock(holder->mutex);
        if (holder->sink) {
            holder->sink(id, static_cast<uint32_t>(type), data, static_cast<uint32_t>(length));
        }
    };
    session->pump = kelomedia::CStreamPump::StartPlayback(camera.desc, static_cast<int64_t>(from) * 1000,
                                                          static_cast<int64_t>(to) * 1000, pieces, pumpSink, gate);
    *handle = id;
    m_sessions[id] = session;
    return 0;
}

uint32_t CSimMedia::SetPlaybackSink(int32_t handle, DataSink sink) {
    std::shared_ptr<SSession> session = FindSession(handle, MediaPlayback);
    if (!session) {
        return NET_DVR_ORDER_ERROR;
    }
    // Waits for a delivery in flight: the old sink is not called afterwards.
    std::lock_guard<std::recursive_mutex> lock(session->sink->mutex);
    session->sink->sink = std::move(sink);
    return 0;
}

uint32_t CSimMedia::PlaybackControl(int32_t handle, uint32_t command, uint32_t in, uint32_t* out) {
    std::shared_ptr<SSession> session = FindSession(handle, MediaPlayback | MediaDownload);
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
            session->pump->SetByteRateLimit(in > 0xFFFFFFFFu / 125u ? 0xFFFFFFFFu : in * 125u);
            return 0;
        default:
            return NET_DVR_NOSUPPORT;
    }
}

uint32_t CSimMedia::StopPlayback(int32_t handle) { return StopSessionOf(handle, MediaPlayback, NET_DVR_ORDER_ERROR); }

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
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[0];
    }
    const time_t now = static_cast<time_t>(clock / 1000);
    kelomedia::SRecordSegment segment;
    int channel = -1;
    for (const SChannelDesc& ch : device.channels) {
        if (MediaRecords(device, ch.number) &&
            MediaTimeline(device, ch.number, format).FindFile(fileName, now, &segment)) {
            channel = ch.number;
            break;
        }
    }
    if (channel < 0) {
        return NET_DVR_NO_SUCH_FILE;
    }
    SCamera camera;
    if (MediaCameraOf(device, device.id, channel, false, format, false, &camera) != 0) {
        return NET_DVR_NO_SUCH_FILE;
    }
    camera.desc.recorded = true;
    auto holder = std::make_shared<SMediaFileHolder>();
    holder->file = std::fopen(path.c_str(), "wb");
    if (!holder->file) {
        return NET_DVR_CREATE_FILE_ERROR;
    }
    auto session = std::make_shared<SSession>();
    session->kind = MediaDownload;
    session->login = login;
    session->deviceId = device.id;
    session->channel = channel;
    session->file = holder;
    auto pumpSink = [holder](int, const uint8_t* data, size_t length) {
        std::lock_guard<std::mutex> lock(holder->mutex);
        if (holder->file && !holder->failed && std::fwrite(data, 1, length, holder->file) != length) {
            holder->failed = true;
        }
    };
    auto gate = [login]() { return MediaWorld().LoginConnected(login); };
    std::vector<kelomedia::CStreamPump::SPiece> pieces = MediaPieces({segment}, segment.begin, segment.end);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.size() >= kMediaMaxSessions) {
        std::fclose(holder->file);
        holder->file = nullptr;
        return NET_DVR_MAX_NUM;
    }
    session->pump =
        kelomedia::CStreamPump::StartPlayback(camera.desc, static_cast<int64_t>(segment.begin) * 1000,
                                              static_cast<int64_t>(segment.end) * 1000, pieces, pumpSink, gate);
    *handle = m_nextHandle++;
    m_sessions[*handle] = session;
    return 0;
}

int CSimMedia::DownloadPos(int32_t handle, uint32_t* error) {
    std::shared_ptr<SSession> session = FindSession(handle, MediaDownload);
    if (!session) {
        *error = NET_DVR_ORDER_ERROR;
        return -1;
    }
    *error = 0;
    {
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
        const bool closed = std::fclose(session->file->file) == 0;
        session->file->file = nullptr;
        if (!closed) {
            session->file->failed = true;
            return 200;
        }
    }
    return 100;
}

uint32_t CSimMedia::StopDownload(int32_t handle) { return StopSessionOf(handle, MediaDownload, NET_DVR_ORDER_ERROR); }

bool CSimMedia::HasSession(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.count(handle) != 0;
}

// ---- network storage ----

bool CSimMedia::MountShare(const std::string& folder, const std::string& share) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shares[MediaFolderKey(folder)] = share;
    return true;
}

bool CSimMedia::UnmountShare(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shares.erase(MediaFolderKey(folder)) != 0;
}

std::string CSimMedia::ShareOf(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_shares.find(MediaFolderKey(folder));
    return it == m_shares.end() ? std::string() : it->second;
}

uint32_t CSimMedia::StartShareStream(const std::string& folder, time_t from, time_t to, int disk, DataSink sink,
                                     int32_t* handle) {
    if (!sink || !handle || from < 0 || from >= to || disk < 0) {
        return kMediaShareBadParameter;
    }
    const std::string share = ShareOf(folder);
    if (share.empty()) {
        return kMediaShareBadFolder;
    }
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[0];
    }
    const time_t now = static_cast<time_t>(MediaWorld().Clock().Now() / 1000);
    kelomedia::CRecordingTimeline timeline(MediaHash(share) ^ static_cast<uint32_t>(disk), disk, kMediaShareDays,
                                           MediaBytesPerSecond(format));
    const auto pieces = MediaPieces(timeline.Segments(from, to, now), from, to);
    if (pieces.empty()) {
        return kMediaShareNoFile;
    }
    kelomedia::SCameraDesc camera;
    camera.serial = "NAS:" + share;
    camera.channel = disk;
    camera.name = "NAS " + share + " DISK " + std::to_string(disk);
    camera.width = format.width;
    camera.height = format.height;
    camera.fps = format.fps;
    camera.recorded = true;
    auto session = std::make_shared<SSession>();
    session->kind = MediaShare;
    session->owner = OwnerRecordedFile;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sessions.size() >= kMediaMaxSessions) {
        return kMediaShareBadParameter;
    }
    const int32_t id = m_nextHandle++;
    auto pumpSink = [sink, id](int type, const uint8_t* data, size_t length) {
        sink(id, static_cast<uint32_t>(type), data, static_cast<uint32_t>(length));
    };
    session->pump = kelomedia::CStreamPump::StartPlayback(camera, static_cast<int64_t>(from) * 1000,
                                                          static_cast<int64_t>(to) * 1000, pieces, pumpSink);
    session->pump->Start();
    *handle = id;
    m_sessions[id] = session;
    return 0;
}

int CSimMedia::SharePos(int32_t handle) {
    std::shared_ptr<SSession> session = FindSession(handle, MediaShare);
    return session ? session->pump->Position() : -1;
}

uint32_t CSimMedia::StopShareStream(int32_t handle) {
    return StopSessionOf(handle, MediaShare, kMediaShareBadParameter);
}

// ---- world ----

void CSimMedia::StopOwner(EOwner owner) {
    std::vector<std::shared_ptr<SSession>> stopped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (it->second->owner == owner) {
                stopped.push_back(it->second);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
        if (owner == OwnerSdk) {
            m_searches.clear();
        }
    }
    StopSessions(stopped);
}

void CSimMedia::Reset() {
    StopOwner(OwnerSdk);
    StopOwner(OwnerStreamClient);
    StopOwner(OwnerRecordedFile);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls.clear();
    m_ptz.clear();
    m_shares.clear();
    m_formats[0] = MediaDefaultFormat(0);
    m_formats[1] = MediaDefaultFormat(1);
}

bool CSimMedia::SetVideoFormat(int streamType, int width, int height, int fps) {
    if (streamType < 0 || streamType > 1 || width < 64 || height < 64 || width > 4096 || height > 4096 || fps < 1 ||
        fps > 60) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_formats[streamType] = SFormat{width, height, fps};
    return true;
}

uint32_t CSimMedia::PictureIdentity(const std::string& deviceId, int channel) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock)) {
        return 0;
    }
    SCamera camera;
    if (MediaCameraOf(device, deviceId, channel, false, SFormat{640, 360, 25}, false, &camera) != 0) {
        return 0;
    }
    return kelomedia::CameraId(camera.desc.serial, camera.desc.channel);
}

bool CSimMedia::Stall(const std::string& deviceId, int channel, bool stalled) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || device.FindChannel(channel) == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalls[MediaKey(deviceId, channel)] = stalled;
    return true;
}

bool CSimMedia::SetPtz(const std::string& deviceId, int channel, float pan, float tilt, float zoom) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || device.FindChannel(channel) == nullptr) {
        return false;
    }
    // Also the channels of recorders that show this camera.
    SCamera camera;
    const std::string key = MediaCameraOf(device, deviceId, channel, false, SFormat{640, 360, 25}, false, &camera) == 0
                                ? camera.pictureKey
                                : MediaKey(deviceId, channel);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ptz[key] = {pan, tilt, zoom};
    for (const auto& entry : m_sessions) {
        if (entry.second->kind == MediaLive && entry.second->pictureKey == key) {
            entry.second->pump->SetPtz(pan, tilt, zoom);
        }
    }
    return true;
}

int CSimMedia::LiveCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_sessions.begin(), m_sessions.end(), [](const auto& e) { return e.second->kind == MediaLive; }));
}

int CSimMedia::PlaybackCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_sessions.begin(), m_sessions.end(), [](const auto& e) { return e.second->kind != MediaLive; }));
}

std::vector<simctl::RecordSegment> CSimMedia::Recordings(const std::string& deviceId, int channel, time_t from,
                                                         time_t to) {
    std::vector<simctl::RecordSegment> result;
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!MediaWorld().DescribeDevice(deviceId, &device, &online, &clock) || !MediaRecords(device, channel)) {
        return result;
    }
    SFormat format;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        format = m_formats[0];
    }
    for (const auto& s : MediaTimeline(device, channel, format).Segments(from, to, static_cast<time_t>(clock / 1000))) {
        result.push_back(MediaSegment(s));
    }
    return result;
}

}  // namespace kelosim
