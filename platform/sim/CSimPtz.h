#ifndef KELOSIM_CSIMPTZ_H
#define KELOSIM_CSIMPTZ_H

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "xrnetsdk/NetSdkPtz.h"

namespace kelosim {

// The PTZ cameras of the world: each command moves the camera's position,
// which its pictures show (live streams and captures); presets and patrol
// routes are kept per camera, so a recorder's IP channel and the camera
// itself share them. Operations return 0 or the SDK error number.
class CSimPtz {
public:
    static CSimPtz& Instance();

    uint32_t Control(int32_t login, int32_t channel, uint32_t command, uint32_t stop, uint32_t speed);
    uint32_t Preset(int32_t login, int32_t channel, uint32_t command, uint32_t preset);
    uint32_t Cruise(int32_t login, int32_t channel, uint32_t command, int route, int point, int input);
    uint32_t Track(int32_t login, int32_t channel, uint32_t command);
    uint32_t GetCruise(int32_t login, int32_t channel, int32_t route, NET_DVR_CRUISE_RET* out);
    uint32_t SelZoomIn(int32_t login, int32_t channel, const NET_DVR_POINT_FRAME* frame);
    // One-touch focus and lens initialisation: the picture shows no change.
    uint32_t Lens(int32_t login, int32_t channel);
    void Clear();

private:
    struct SPosition {
        float pan = 0.0f;
        float tilt = 0.0f;
        float zoom = 1.0f;
    };
    struct SCamera {
        std::map<int, SPosition> presets;
        std::map<int, NET_DVR_CRUISE_RET> routes;
        // route -> the point whose adding is open
        std::map<int, int> adding;
    };

    CSimPtz() = default;
    // The picture key of the PTZ camera a channel of the login shows.
    static uint32_t CameraOf(int32_t login, int32_t channel, std::string* key);
    static SPosition PositionOf(const std::string& key);
    static void MoveTo(const std::string& key, SPosition position);

    std::mutex m_mutex;
    std::map<std::string, SCamera> m_cameras;
};

}  // namespace kelosim

#endif
