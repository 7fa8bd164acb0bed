/*
 * Simulates the fisheye side of cameras: the view point, presets, patrols and stream mode, read
 * and changed through binary records at fixed offsets. A call first resolves its channel to a
 * media key and then works on the state kept under that key, which comes into being with default
 * values on first use. The configuration rows run with the world's lock held and then take
 * m_mutex, so the other calls must ask the world before they take m_mutex, not after. Picture
 * moves and session callbacks go through the dispatcher's thread.
 */
#include "CSimFishEye.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CSimDevice.h"
#include "CSimMedia.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "SimMediaCamera.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

// Operation numbers as they stand at offset 8 of a control record. The first two belong to preset
// records, the others to patrol records.
constexpr uint32_t kFishEyeOpAddPreset = 8;
constexpr uint32_t kFishEyeOpRemovePreset = 9;
constexpr uint32_t kFishEyeOpAddPoint = 30;
constexpr uint32_t kFishEyeOpPointDwell = 31;
constexpr uint32_t kFishEyeOpPointSpeed = 32;
constexpr uint32_t kFishEyeOpRemovePoint = 33;
constexpr uint32_t kFishEyeOpRemovePath = 43;

// Copied bytewise because a pointer into a caller's block need not be aligned for a float.
float FishEyeGetFloat(const uint8_t* block, size_t offset) {
    float value = 0.0f;
    std::memcpy(&value, block + offset, sizeof(value));
    return value;
}

void FishEyePutFloat(uint8_t* block, size_t offset, float value) { std::memcpy(block + offset, &value, sizeof(value)); }

// A NaN ends up as 1, because std::min returns its first argument when the comparison is false.
float FishEyeClampUnit(float value) { return std::max(0.0f, std::min(1.0f, value)); }

// Entries of request `request` (from 1) when the device splits `total`
// entries over `requests` requests: as the client counts them.
uint32_t FishEyeFirstOfRequest(uint32_t total, uint32_t requests, uint32_t request) {
    // With 10 entries over 3 requests each request has 10 / 3 + 1 = 4, so they start at 0, 4 and
    // 8. With requests 0 the one request allowed starts at 0. The caller has ruled out request 0,
    // which would wrap around here.
    const uint32_t perRequest = requests == 0 ? total : total / requests + 1;
    return (request - 1) * perRequest;
}

}  // namespace

CSimFishEye& CSimFishEye::Instance() {
    static CSimFishEye fishEye;
    return fishEye;
}

// Works on the device it is handed and does not ask the world, since the configuration rows call
// it with the world's lock held.
uint32_t CSimFishEye::CameraOfDesc(const CSimDevice& device, int32_t channel, std::string* key) {
    const SChannelDesc* ch = device.Desc().FindChannel(channel);
    if (ch == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    if (!ch->fisheye) {
        return NET_DVR_NOSUPPORT;
    }
    // An IP channel takes the key of its source camera, so all channels showing that camera share
    // one state. Without a source there is no camera to keep state for.
    if (ch->kind == EChannelKind::Ip) {
        if (ch->sourceId.empty()) {
            return NET_DVR_NOSUPPORT;
        }
        *key = SimMediaKey(ch->sourceId, ch->sourceChannel);
    } else {
        *key = SimMediaKey(device.Id(), channel);
    }
    return 0;
}

// The lookup for calls that come with a login. It goes through the world, so m_mutex must not be
// held.
uint32_t CSimFishEye::CameraOf(int32_t login, int32_t channel, std::string* key) {
    SSimCamera camera;
    const uint32_t error = SimCameraOfLogin(login, channel, &camera);
    if (error != 0) {
        return error;
    }
    if (!camera.desc.fisheye) {
        return NET_DVR_NOSUPPORT;
    }
    *key = camera.pictureKey;
    return 0;
}

// The lookup for test controls, which name a device and not a login; an unknown device, a bad
// channel and a camera without fisheye all give false.
bool CSimFishEye::CameraOfDevice(const std::string& deviceId, int channel, std::string* key) {
    SDeviceDesc device;
    bool online = false;
    int64_t clock = 0;
    if (!CSimWorld::Instance().DescribeDevice(deviceId, &device, &online, &clock)) {
        return false;
    }
    SSimCamera camera;
    if (SimCameraOf(device, deviceId, channel, false, SimDefaultFormat(0), false, &camera) != 0 ||
        !camera.desc.fisheye) {
        return false;
    }
    *key = camera.pictureKey;
    return true;
}

// The caller holds m_mutex. The stored point changes at once, clamped to 0..1, while the picture
// follows later.
void CSimFishEye::MovePointLocked(const std::string& key, SCamera& camera, float x, float y) {
    camera.x = FishEyeClampUnit(x);
    camera.y = FishEyeClampUnit(y);
    // The picture follows on the SDK's thread: the media side's lock may
    // not be taken under the world's, which a configuration write holds.
    m_dispatcher.Start();
    // Copied into the delivery, which runs after the lock is released and must not refer to the
    // camera's state.
    const float px = camera.x;
    const float py = camera.y;
    // Posted under -1, not under a session handle, so stopping a session does not drop the move.
    m_dispatcher.Post(-1, [key, px, py] { CSimMedia::Instance().SetPtzOf(key, px, py, 1.0f); });
}

uint32_t CSimFishEye::GetStatus(int32_t login, uint32_t command, uint32_t count, const void* in, uint32_t inSize,
                                void* statusList, void* out, uint32_t outSize) {
    if (command != NET_DVR_GET_FISHEYE_STREAM_STATUS) {
        return NET_DVR_NOSUPPORT;
    }
    if (count != 1 || in == nullptr || inSize < 4 || statusList == nullptr || out == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (outSize < kStatusSize) {
        return NET_DVR_NOENOUGH_BUF;
    }
    std::string key;
    const uint32_t error = CameraOf(login, static_cast<int32_t>(GetU32(static_cast<const uint8_t*>(in), 0)), &key);
    if (error != 0) {
        return error;
    }
    // Taken after the camera lookup, which keeps the lock order of the configuration rows: the
    // world first, then m_mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto* result = static_cast<uint8_t*>(out);
    std::memset(result, 0, kStatusSize);
    PutU32(result, 0, kStatusSize);
    PutU8(result, 4, static_cast<uint32_t>(m_cameras[key].mode));
    // The status list has one 32-bit value per entry, 0 for success.
    PutU32(static_cast<uint8_t*>(statusList), 0, 0);
    return 0;
}

// Fills one request's part of the presets or patrols. The caller holds m_mutex and has checked
// that `out` has room for `count` entries.
uint32_t CSimFishEye::Batch(SCamera& camera, bool patrols, uint32_t count, uint32_t request, uint8_t* statusList,
                            uint8_t* out) {
    const uint32_t entrySize = patrols ? kPatrolEntrySize : kPresetEntrySize;
    const uint32_t total = static_cast<uint32_t>(patrols ? camera.patrols.size() : camera.presets.size());
    const uint32_t requests = static_cast<uint32_t>(patrols ? camera.patrolRequests : camera.presetRequests);
    // A request count of 0 is treated as 1, so request 1 is valid even then.
    if (request == 0 || request > std::max(requests, 1u)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // Cleared first, so unused entries and unused point slots read as zeros.
    std::memset(out, 0, static_cast<size_t>(count) * entrySize);
    const uint32_t first = FishEyeFirstOfRequest(total, requests, request);
    uint32_t index = 0;
    uint32_t filled = 0;
    auto fillPreset = [&](uint32_t number, const SPreset& preset) {
        uint8_t* entry = out + static_cast<size_t>(filled) * entrySize;
        PutU32(entry, 0, entrySize);
        PutU32(entry, 4, number);
        FishEyePutFloat(entry, 8, preset.x);
        FishEyePutFloat(entry, 12, preset.y);
        PutU16(entry, 16, preset.zoom);
    };
    auto fillPath = [&](uint32_t number, const std::map<uint32_t, SPatrolPoint>& points) {
        uint8_t* entry = out + static_cast<size_t>(filled) * entrySize;
        PutU32(entry, 0, entrySize);
        PutU32(entry, 4, number);
        for (const auto& point : points) {
            // A point's slot follows from its number, not from its rank: point 2 lies at 8 + 2 *
            // 48 = 104, and missing points leave zeroed gaps. PatrolControl admits just numbers
            // below kPatrolSlots.
            uint8_t* slot = entry + 8 + static_cast<size_t>(point.first) * 48;
            PutU32(slot, 4, point.second.preset);
            FishEyePutFloat(slot, 8, point.second.at.x);
            FishEyePutFloat(slot, 12, point.second.at.y);
            PutU8(slot, 16, point.second.dwell);
            PutU8(slot, 17, point.second.speed);
            PutU16(slot, 18, point.second.at.zoom);
        }
    };
    if (patrols) {
        for (const auto& path : camera.patrols) {
            // Skips the entries of earlier requests and stops filling at `count`. With 10 patrols
            // over 3 requests, request 2 starts at index 4, and a count of 4 takes indexes 4 to 7.
            if (index++ < first || filled >= count) {
                continue;
            }
            fillPath(path.first, path.second);
            ++filled;
        }
    } else {
        for (const auto& preset : camera.presets) {
            if (index++ < first || filled >= count) {
                continue;
            }
            fillPreset(preset.first, preset.second);
            ++filled;
        }
    }
    // Entries past the last filled one get status 1, which tells the caller where the data ends.
    for (uint32_t i = 0; i < count; ++i) {
        PutU32(statusList, static_cast<size_t>(i) * 4, i < filled ? 0 : 1);
    }
    return 0;
}

// Serves two pairs of commands: the totals, which also tell how many requests to make, and the
// batches fetched by request number.
uint32_t CSimFishEye::GetConfig(int32_t login, uint32_t command, uint32_t count, const void* in, uint32_t inSize,
                                void* statusList, void* out, uint32_t outSize) {
    const auto* condition = static_cast<const uint8_t*>(in);
    auto* result = static_cast<uint8_t*>(out);
    auto* status = static_cast<uint8_t*>(statusList);
    const bool totals = command == NET_DVR_GET_FISHEYE_PRESET_TOTAL || command == NET_DVR_GET_FISHEYE_CRUISE_TOTAL;
    const bool batch = command == NET_DVR_GET_FISHEYE_PRESETS || command == NET_DVR_GET_FISHEYE_CRUISES;
    if (!totals && !batch) {
        return NET_DVR_NOSUPPORT;
    }
    if (count == 0 || condition == nullptr || status == nullptr || result == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (totals && (count != 1 || inSize < 4)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // A batch condition states its own size in its first field, and both sizes must agree before
    // its other fields are read.
    if (batch && (inSize != kConditionSize || GetU32(condition, 0) != kConditionSize)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const bool patrols = command == NET_DVR_GET_FISHEYE_CRUISE_TOTAL || command == NET_DVR_GET_FISHEYE_CRUISES;
    // Computed in 64 bits, because a large count times the entry size could overflow 32 bits and
    // pass the size check.
    const uint64_t needed =
        totals ? kTotalsSize : static_cast<uint64_t>(count) * (patrols ? kPatrolEntrySize : kPresetEntrySize);
    if (outSize < needed) {
        return NET_DVR_NOENOUGH_BUF;
    }
    std::string key;
    // The totals condition is just the channel, at offset 0. A batch condition has its size there,
    // the channel at 4 and the request number at 8.
    const uint32_t error = CameraOf(login, static_cast<int32_t>(GetU32(condition, totals ? 0 : 4)), &key);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SCamera& camera = m_cameras[key];
    if (batch) {
        return Batch(camera, patrols, count, GetU32(condition, 8), status, result);
    }
    std::memset(result, 0, kTotalsSize);
    PutU32(result, 0, kTotalsSize);
    PutU32(result, 4, static_cast<uint32_t>(patrols ? camera.patrols.size() : camera.presets.size()));
    PutU32(result, 8, static_cast<uint32_t>(patrols ? camera.patrolRequests : camera.presetRequests));
    PutU32(status, 0, 0);
    return 0;
}

uint32_t CSimFishEye::PresetControl(SCamera& camera, const uint8_t* record) {
    const uint32_t number = GetU32(record, 20);
    switch (GetU32(record, 8)) {
        case kFishEyeOpAddPreset: {
            // Adding a number that exists overwrites that preset. Removing one that does not exist
            // is an error.
            SPreset& preset = camera.presets[number];
            preset.x = FishEyeGetFloat(record, 12);
            preset.y = FishEyeGetFloat(record, 16);
            preset.zoom = static_cast<uint16_t>(GetU16(record, 24));
            return 0;
        }
        case kFishEyeOpRemovePreset:
            return camera.presets.erase(number) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
}

uint32_t CSimFishEye::PatrolControl(SCamera& camera, const uint8_t* record) {
    const uint32_t path = GetU16(record, 20);
    const uint32_t point = GetU16(record, 22);
    const uint32_t value = GetU16(record, 24);
    const uint32_t operation = GetU32(record, 8);
    // Paths and points count from 0, as the camera reports them back.
    if (path >= kPatrolSlots || (operation != kFishEyeOpRemovePath && point >= kPatrolSlots)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (operation == kFishEyeOpAddPoint) {
        // The first point of a path creates the path. Adding an existing point again replaces its
        // preset and position but keeps its dwell and speed.
        SPatrolPoint& added = camera.patrols[path][point];
        added.preset = value;
        added.at.x = FishEyeGetFloat(record, 12);
        added.at.y = FishEyeGetFloat(record, 16);
        added.at.zoom = static_cast<uint16_t>(GetU16(record, 26));
        return 0;
    }
    // Handled before the point lookup, since removing a path needs no valid point number.
    if (operation == kFishEyeOpRemovePath) {
        return camera.patrols.erase(path) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
    }
    // Uses find, not the index operator, so that a failing operation does not leave an empty path
    // behind.
    const auto found = camera.patrols.find(path);
    if (found == camera.patrols.end() || found->second.count(point) == 0) {
        return NET_DVR_PARAMETER_ERROR;
    }
    switch (operation) {
        case kFishEyeOpPointDwell:
            found->second[point].dwell = static_cast<uint8_t>(value);
            return 0;
        case kFishEyeOpPointSpeed:
            found->second[point].speed = static_cast<uint8_t>(value);
            return 0;
        case kFishEyeOpRemovePoint:
            // The path stays even when this was its last point, and it counts in the totals until
            // it is removed itself.
            found->second.erase(point);
            return 0;
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
}

uint32_t CSimFishEye::RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t inSize) {
    const bool presets = command == NET_DVR_FISHEYE_PRESET_CTRL;
    if (!presets && command != NET_DVR_FISHEYE_CRUISE_CTRL) {
        return NET_DVR_NOSUPPORT;
    }
    const uint32_t size = presets ? kPresetRecordSize : kPatrolRecordSize;
    const auto* record = static_cast<const uint8_t*>(in);
    // The size must match both as an argument and in the record's first field. The null and length
    // tests come first, so nothing is read from a missing or short record.
    if (record == nullptr || inSize != size || GetU32(record, 0) != size) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::string key;
    const uint32_t error = CameraOf(login, static_cast<int32_t>(GetU32(record, 4)), &key);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SCamera& camera = m_cameras[key];
    return presets ? PresetControl(camera, record) : PatrolControl(camera, record);
}

// A session is tied to a login, not to a camera: each message sent on it names its own channel.
uint32_t CSimFishEye::StartSession(int32_t login, uint32_t command, NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user,
                                   int32_t* handle) {
    if (command != NET_DVR_FISHEYE_REGISTER_STATUS) {
        return NET_DVR_NOSUPPORT;
    }
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *handle = m_nextSession++;
    m_sessions[*handle] = SSession{login, std::string(), callback, user};
    // Started here because Post refuses deliveries while the thread is not running.
    m_dispatcher.Start();
    return 0;
}

uint32_t CSimFishEye::SendSession(int32_t handle, uint32_t type, const void* data, uint32_t size) {
    SSession session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sessions.find(handle);
        if (found == m_sessions.end()) {
            return NET_DVR_PARAMETER_ERROR;
        }
        // Works on a copy, so the lock can be released for the camera lookup, which asks the
        // world.
        session = found->second;
    }
    if (type != NET_DVR_FISHEYE_DRAG) {
        return NET_DVR_NOSUPPORT;
    }
    const auto* drag = static_cast<const uint8_t*>(data);
    if (drag == nullptr || size != kDragSize) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::string key;
    const uint32_t error = CameraOf(session.login, static_cast<int32_t>(GetU32(drag, 0)), &key);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SCamera& camera = m_cameras[key];
    // Moves the point by the drag's end minus its start. From x 0.5, a drag from 0.25 to 0.5 gives
    // 0.75; one from 0.25 to 1.0 gives 1.25, which is clamped to 1.
    MovePointLocked(key, camera, camera.x + FishEyeGetFloat(drag, 16) - FishEyeGetFloat(drag, 8),
                    camera.y + FishEyeGetFloat(drag, 20) - FishEyeGetFloat(drag, 12));
    if (session.callback != nullptr) {
        // Read after the move, so the callback reports the clamped point.
        NET_VCA_POINT point{camera.x, camera.y};
        // Posted under the session handle in place of a login, which is how StopSession finds it.
        // The lambda is mutable because the callback gets a pointer to its own copy of the point.
        m_dispatcher.Post(handle, [session, point]() mutable {
            session.callback(kStatusPoint, &point, sizeof(point), session.user);
        });
    }
    return 0;
}

uint32_t CSimFishEye::StopSession(int32_t handle) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Removed first, so that a send arriving from now on finds no session. The lock is
        // released before the wait below, since a running callback may itself call in and need
        // m_mutex.
        if (m_sessions.erase(handle) == 0) {
            return NET_DVR_PARAMETER_ERROR;
        }
    }
    // Drops its queued messages and waits for one in flight.
    m_dispatcher.ForgetLogin(handle);
    return 0;
}

void CSimFishEye::ReadPointRow(SConfigContext& ctx, int32_t channel, uint8_t* out) {
    std::string key;
    // On a channel without a fisheye camera the caller's block is left as it is.
    if (CameraOfDesc(*ctx.device, channel, &key) != 0) {
        return;
    }
    CSimFishEye& self = Instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    const SCamera& camera = self.m_cameras[key];
    FishEyePutFloat(out, 0, camera.x);
    FishEyePutFloat(out, 4, camera.y);
}

uint32_t CSimFishEye::WritePointRow(SConfigContext& ctx, int32_t channel, const uint8_t* in) {
    std::string key;
    const uint32_t error = CameraOfDesc(*ctx.device, channel, &key);
    if (error != 0) {
        return error;
    }
    CSimFishEye& self = Instance();
    std::lock_guard<std::mutex> lock(self.m_mutex);
    // Goes through the same move as a drag, so values outside 0..1 are clamped and the picture
    // follows on the dispatcher's thread.
    self.MovePointLocked(key, self.m_cameras[key], FishEyeGetFloat(in, 0), FishEyeGetFloat(in, 4));
    return 0;
}

// Sets how many requests the totals announce, and with that how Batch splits the entries. 0 is
// allowed, negative counts are refused.
bool CSimFishEye::SetBatchRequests(const std::string& deviceId, int channel, int presetRequests, int patrolRequests) {
    std::string key;
    if (presetRequests < 0 || patrolRequests < 0 || !CameraOfDevice(deviceId, channel, &key)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras[key].presetRequests = presetRequests;
    m_cameras[key].patrolRequests = patrolRequests;
    return true;
}

// The mode is stored unchecked; GetStatus reports it in a single byte.
bool CSimFishEye::SetMode(const std::string& deviceId, int channel, int mode) {
    std::string key;
    if (!CameraOfDevice(deviceId, channel, &key)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras[key].mode = mode;
    return true;
}

// Gives the stored point at once, which may be ahead of the picture while a move is still queued.
bool CSimFishEye::Point(const std::string& deviceId, int channel, float* x, float* y) {
    std::string key;
    if (x == nullptr || y == nullptr || !CameraOfDevice(deviceId, channel, &key)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    *x = m_cameras[key].x;
    *y = m_cameras[key].y;
    return true;
}

void CSimFishEye::Clear() {
    // Stopped before the lock is taken: Stop joins the thread, and a callback still running may
    // need m_mutex to finish. The next move or session starts the thread again.
    m_dispatcher.Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras.clear();
    m_sessions.clear();
    m_nextSession = 1;
}

}  // namespace kelosim
