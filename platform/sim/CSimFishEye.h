#ifndef KELOSIM_CSIMFISHEYE_H
#define KELOSIM_CSIMFISHEYE_H

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "CSimConfigRegistry.h"
#include "CSimDispatcher.h"
#include "xrnetsdk/NetSdkRemoteConfig.h"

namespace kelosim {

// The fisheye cameras' own PTZ functions: a stream output mode, a virtual
// PTZ point that the picture marks, presets and patrol paths kept per
// camera (a recorder's IP channel shares them with the camera), batch
// reads answered in the number of requests a test sets, and status
// sessions whose messages come on an SDK thread of their own.
// Operations return 0 or the SDK error number.
//
// Lock order: the world's lock, then this object's; never the other way,
// so the world is asked before this object's lock is taken.
class CSimFishEye {
public:
    static constexpr uint32_t kStatusSize = 68;
    static constexpr uint32_t kTotalsSize = 20;
    static constexpr uint32_t kConditionSize = 20;
    static constexpr uint32_t kPresetRecordSize = 56;
    static constexpr uint32_t kPatrolRecordSize = 60;
    static constexpr uint32_t kDragSize = 80;
    static constexpr uint32_t kPresetEntrySize = 48;
    static constexpr uint32_t kPatrolEntrySize = 1576;
    static constexpr int kPatrolSlots = 32;
    // Status message types of a session: the point after a drag.
    static constexpr uint32_t kStatusPoint = 1;

    static CSimFishEye& Instance();

    uint32_t GetStatus(int32_t login, uint32_t command, uint32_t count, const void* in, uint32_t inSize,
                       void* statusList, void* out, uint32_t outSize);
    uint32_t GetConfig(int32_t login, uint32_t command, uint32_t count, const void* in, uint32_t inSize,
                       void* statusList, void* out, uint32_t outSize);
    uint32_t RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t inSize);
    // The session's handle through *handle.
    uint32_t StartSession(int32_t login, uint32_t command, NET_DVR_REMOTE_CONFIG_CALLBACK callback, void* user,
                          int32_t* handle);
    uint32_t SendSession(int32_t handle, uint32_t type, const void* data, uint32_t size);
    uint32_t StopSession(int32_t handle);

    // The configuration rows of the PTZ point (the world's lock is held).
    static void ReadPointRow(SConfigContext& ctx, int32_t channel, uint8_t* out);
    static uint32_t WritePointRow(SConfigContext& ctx, int32_t channel, const uint8_t* in);

    // Test steering, by device id and channel.
    bool SetBatchRequests(const std::string& deviceId, int channel, int presetRequests, int patrolRequests);
    bool SetMode(const std::string& deviceId, int channel, int mode);
    bool Point(const std::string& deviceId, int channel, float* x, float* y);
    void Clear();

private:
    struct SPreset {
        float x = 0.0f;
        float y = 0.0f;
        uint16_t zoom = 0;
    };
    struct SPatrolPoint {
        uint32_t preset = 0;
        SPreset at;
        uint8_t dwell = 0;
        uint8_t speed = 0;
    };
    struct SCamera {
        int mode = 0;
        float x = 0.5f;
        float y = 0.5f;
        int presetRequests = 1;
        int patrolRequests = 1;
        std::map<uint32_t, SPreset> presets;
        std::map<uint32_t, std::map<uint32_t, SPatrolPoint>> patrols;
    };
    struct SSession {
        int32_t login;
        std::string key;
        NET_DVR_REMOTE_CONFIG_CALLBACK callback;
        void* user;
    };

    CSimFishEye() = default;
    // The picture key of the fisheye camera a channel of the login shows.
    static uint32_t CameraOf(int32_t login, int32_t channel, std::string* key);
    static bool CameraOfDevice(const std::string& deviceId, int channel, std::string* key);
    // The same from the scenario description alone, for callers that hold
    // the world's lock.
    static uint32_t CameraOfDesc(const CSimDevice& device, int32_t channel, std::string* key);
    void MovePointLocked(const std::string& key, SCamera& camera, float x, float y);
    uint32_t Batch(SCamera& camera, bool patrols, uint32_t count, uint32_t request, uint8_t* statusList, uint8_t* out);
    uint32_t PresetControl(SCamera& camera, const uint8_t* record);
    uint32_t PatrolControl(SCamera& camera, const uint8_t* record);

    std::mutex m_mutex;
    std::map<std::string, SCamera> m_cameras;
    std::map<int32_t, SSession> m_sessions;
    int32_t m_nextSession = 1;
    CSimDispatcher m_dispatcher;
};

}  // namespace kelosim

#endif
