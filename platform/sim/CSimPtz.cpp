/*
 * Turns PTZ commands for a login's channel into a new pan, tilt and zoom, which CSimMedia holds.
 * Each channel operation first resolves the camera's picture key through CameraOf, which refuses
 * cameras without PTZ, and then checks its own arguments. Presets and routes are kept here under
 * that key, guarded by m_mutex. Cruise turns a route into a list of moves and hands it to
 * CSimPtzPatrol, whose worker calls MoveTo on its own thread without taking m_mutex.
 */
#include "CSimPtz.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "CSimMedia.h"
#include "CSimPtzPatrol.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

// The step is multiplied by the speed of 1 to 7, so one pan command turns 5 to 35 degrees.
constexpr float kPtzPanStep = 5.0f;  // degrees per speed step of one command
constexpr float kPtzTiltStep = 3.0f;
// Zoom changes by a factor, not a sum: speed 4 gives 1 + 0.25 * 4 = 2, twice the zoom.
constexpr float kPtzZoomStep = 0.25f;
constexpr float kPtzMaxZoom = 30.0f;
constexpr float kPtzFieldOfView = 60.0f;  // degrees across the picture at zoom 1

// fmod keeps the sign of its argument, so negative angles need the extra turn: 370 becomes 10 and
// -10 becomes 350.
float PtzWrapPan(float pan) {
    pan = std::fmod(pan, 360.0f);
    return pan < 0.0f ? pan + 360.0f : pan;
}

// Tilt stops at straight up and straight down, where pan goes round.
float PtzClampTilt(float tilt) { return std::max(-90.0f, std::min(90.0f, tilt)); }

float PtzClampZoom(float zoom) { return std::max(1.0f, std::min(kPtzMaxZoom, zoom)); }

// Routes and points are numbered from 1; point 1 is stored at index 0 of struCruisePoint, so this
// check must come before the array is indexed.
bool PtzInRoute(int route, int point) {
    return route >= 1 && route <= NET_DVR_MAX_CRUISE_ROUTE && point >= 1 && point <= NET_DVR_MAX_CRUISE_POINT;
}

}  // namespace

CSimPtz& CSimPtz::Instance() {
    static CSimPtz ptz;
    return ptz;
}

// The key is written only on success; on an error the caller must return without using it.
uint32_t CSimPtz::CameraOf(int32_t login, int32_t channel, std::string* key) {
    SSimCamera camera;
    const uint32_t error = SimCameraOfLogin(login, channel, &camera);
    if (error != 0) {
        return error;
    }
    if (!camera.desc.ptz) {
        return NET_DVR_NOSUPPORT;
    }
    *key = camera.pictureKey;
    return 0;
}

CSimPtz::SPosition CSimPtz::PositionOf(const std::string& key) {
    SPosition position;
    CSimMedia::Instance().PtzOf(key, &position.pan, &position.tilt, &position.zoom);
    return position;
}

// Limits are applied here, so callers may pass a position that has run past them. It takes no
// lock, which the patrol worker depends on.
void CSimPtz::MoveTo(const std::string& key, SPosition position) {
    CSimMedia::Instance().SetPtzOf(key, PtzWrapPan(position.pan), PtzClampTilt(position.tilt),
                                   PtzClampZoom(position.zoom));
}

uint32_t CSimPtz::Control(int32_t login, int32_t channel, uint32_t command, uint32_t stop, uint32_t speed) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    // The speed is checked for a stop as well, so a stop with speed 0 is refused.
    if (stop > 1 || speed < 1 || speed > 7) {
        return NET_DVR_PARAMETER_ERROR;
    }
    int dx = 0;
    int dy = 0;
    int dz = 0;
    switch (command) {
        case TILT_UP:
            dy = 1;
            break;
        case TILT_DOWN:
            dy = -1;
            break;
        case PAN_LEFT:
            dx = -1;
            break;
        case PAN_RIGHT:
            dx = 1;
            break;
        case UP_LEFT:
            dx = -1;
            dy = 1;
            break;
        case UP_RIGHT:
            dx = 1;
            dy = 1;
            break;
        case DOWN_LEFT:
            dx = -1;
            dy = -1;
            break;
        case DOWN_RIGHT:
            dx = 1;
            dy = -1;
            break;
        case ZOOM_IN:
            dz = 1;
            break;
        case ZOOM_OUT:
            dz = -1;
            break;
        // These are accepted but leave all three directions at 0, so the position stays as it is.
        case LIGHT_PWRON:
        case WIPER_PWRON:
        case FOCUS_NEAR:
        case FOCUS_FAR:
        case IRIS_OPEN:
        case IRIS_CLOSE:
        case PAN_AUTO:
            break;
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
    // A start moves the camera one step at once; the stop that follows
    // ends the movement where it is.
    if (stop == 0 && (dx != 0 || dy != 0 || dz != 0)) {
        // The lock spans reading and writing the position, so two commands at once cannot lose a
        // step.
        std::lock_guard<std::mutex> lock(m_mutex);
        SPosition at = PositionOf(key);
        // With pan at 358, one step right at speed 1 gives 363, which MoveTo wraps to 3.
        at.pan += dx * kPtzPanStep * static_cast<float>(speed);
        at.tilt += dy * kPtzTiltStep * static_cast<float>(speed);
        // Zooming out divides by the factor that zooming in multiplies by, so equal speeds cancel
        // out unless a limit was reached: speed 4 takes zoom 3 to 6 and back to 3.
        at.zoom *= dz > 0 ? 1.0f + kPtzZoomStep * speed : (dz < 0 ? 1.0f / (1.0f + kPtzZoomStep * speed) : 1.0f);
        MoveTo(key, at);
    }
    return 0;
}

uint32_t CSimPtz::Preset(int32_t login, int32_t channel, uint32_t command, uint32_t preset) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    if (preset < 1 || preset > NET_DVR_MAX_PRESET) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The camera's record is created on first use.
    SCamera& camera = m_cameras[key];
    const int index = static_cast<int>(preset);
    switch (command) {
        case SET_PRESET:
            camera.presets[index] = PositionOf(key);
            return 0;
        case CLE_PRESET:
            // Clearing a preset that was not set also succeeds.
            camera.presets.erase(index);
            return 0;
        case GOTO_PRESET: {
            // Going to a preset that was not set is an error and leaves the camera where it is.
            const auto found = camera.presets.find(index);
            if (found == camera.presets.end()) {
                return NET_DVR_PARAMETER_ERROR;
            }
            MoveTo(key, found->second);
            return 0;
        }
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
}

uint32_t CSimPtz::Cruise(int32_t login, int32_t channel, uint32_t command, int route, int point, int input) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SCamera& camera = m_cameras[key];
    switch (command) {
        case FILL_PRE_SEQ:
        case SET_SEQ_DWELL:
        case SET_SEQ_SPEED: {
            // The value has to fit a BYTE. Preset 0 marks the end of a route, so filling a point
            // needs at least 1, while dwell and speed may be 0.
            if (!PtzInRoute(route, point) || input < 0 || input > 255 || (command == FILL_PRE_SEQ && input < 1)) {
                return NET_DVR_PARAMETER_ERROR;
            }
            // emplace keeps a route that exists and otherwise adds one with all points zero, so
            // the three commands can come in any order.
            auto& routeData = camera.routes.emplace(route, NET_DVR_CRUISE_RET{}).first->second;
            NET_DVR_CRUISE_POINT& p = routeData.struCruisePoint[point - 1];
            if (command == FILL_PRE_SEQ) {
                p.PresetNum = static_cast<BYTE>(input);
            } else if (command == SET_SEQ_DWELL) {
                p.Dwell = static_cast<BYTE>(input);
            } else {
                p.Speed = static_cast<BYTE>(input);
            }
            return 0;
        }
        case CLE_PRE_SEQ: {
            if (!PtzInRoute(route, point)) {
                return NET_DVR_PARAMETER_ERROR;
            }
            // The points after it move up, so the list stays without gaps.
            auto& points = camera.routes.emplace(route, NET_DVR_CRUISE_RET{}).first->second.struCruisePoint;
            // Removing point p moves the entries behind it down one index. For the last point the
            // count is 0, and just the clearing below takes effect.
            std::memmove(&points[point - 1], &points[point], sizeof(points[0]) * (NET_DVR_MAX_CRUISE_POINT - point));
            std::memset(&points[NET_DVR_MAX_CRUISE_POINT - 1], 0, sizeof(points[0]));
            return 0;
        }
        case SEQ_EDIT_BEGIN:
            if (!PtzInRoute(route, point)) {
                return NET_DVR_PARAMETER_ERROR;
            }
            camera.adding[route] = point;
            return 0;
        case SEQ_EDIT_END:
            if (route < 1 || route > NET_DVR_MAX_CRUISE_ROUTE) {
                return NET_DVR_PARAMETER_ERROR;
            }
            camera.adding.erase(route);
            return 0;
        case STOP_SEQ:
            if (route < 1 || route > NET_DVR_MAX_CRUISE_ROUTE) {
                return NET_DVR_PARAMETER_ERROR;
            }
            // Stop joins the worker while m_mutex is held here. A patrol move that took m_mutex
            // would therefore deadlock.
            CSimPtzPatrol::Instance().Stop(key);
            return 0;
        case RUN_SEQ: {
            if (route < 1 || route > NET_DVR_MAX_CRUISE_ROUTE) {
                return NET_DVR_PARAMETER_ERROR;
            }
            // The points up to the first without a preset; points whose
            // preset is not set are passed by.
            std::vector<CSimPtzPatrol::SStop> stops;
            const auto found = camera.routes.find(route);
            if (found != camera.routes.end()) {
                for (const NET_DVR_CRUISE_POINT& p : found->second.struCruisePoint) {
                    if (p.PresetNum == 0) {
                        break;
                    }
                    const auto preset = camera.presets.find(p.PresetNum);
                    if (preset != camera.presets.end()) {
                        // The position is copied now, so changing or clearing a preset does not
                        // affect a patrol that is already running.
                        const SPosition at = preset->second;
                        // Dwell is in seconds: 5 becomes 5000 ms, and 0 is raised to 1000 ms so
                        // the patrol cannot spin without a pause. Key and position are captured by
                        // value because the move runs after this call has returned.
                        stops.push_back({[key, at] { MoveTo(key, at); }, std::max(1u, unsigned{p.Dwell}) * 1000u});
                    }
                }
            }
            // With no usable points, Start still ends the patrol that was running and begins none.
            CSimPtzPatrol::Instance().Start(key, std::move(stops));
            return 0;
        }
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
}

// The track commands are accepted for a PTZ camera but neither record nor move anything.
uint32_t CSimPtz::Track(int32_t login, int32_t channel, uint32_t command) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    switch (command) {
        case STA_MEM_CRUISE:
        case STO_MEM_CRUISE:
        case RUN_CRU:
        case STOP_CRU:
            return 0;
        default:
            return NET_DVR_PARAMETER_ERROR;
    }
}

uint32_t CSimPtz::GetCruise(int32_t login, int32_t channel, int32_t route, NET_DVR_CRUISE_RET* out) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    if (!out || route < 1 || route > NET_DVR_MAX_CRUISE_ROUTE) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const SCamera& camera = m_cameras[key];
    const auto found = camera.routes.find(route);
    if (found == camera.routes.end()) {
        // A route that was never filled reads as all zeros, which is an empty route because its
        // first preset is 0.
        std::memset(out, 0, sizeof(*out));
    } else {
        *out = found->second;
    }
    return 0;
}

uint32_t CSimPtz::SelZoomIn(int32_t login, int32_t channel, const NET_DVR_POINT_FRAME* frame) {
    std::string key;
    uint32_t error = CameraOf(login, channel, &key);
    if (error != 0) {
        return error;
    }
    if (!frame) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // Frame coordinates run from 0 to 255 across the picture on both axes, whatever its
    // resolution.
    const auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (!inRange(frame->xTop) || !inRange(frame->yTop) || !inRange(frame->xBottom) || !inRange(frame->yBottom)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SPosition at = PositionOf(key);
    // The picture covers fewer degrees as zoom grows: 60 at zoom 1, 15 at zoom 4. The division
    // relies on MoveTo keeping zoom at 1 or more.
    const float fieldOfView = kPtzFieldOfView / at.zoom;
    const float centreX = (frame->xTop + frame->xBottom) / 2.0f / 255.0f;
    const float centreY = (frame->yTop + frame->yBottom) / 2.0f / 255.0f;
    // For a frame from x 153 to 255 at zoom 1 the centre is 0.8, so the camera pans 0.3 * 60 = 18
    // degrees. The width is 0.4, so zoom becomes 2.5.
    at.pan += (centreX - 0.5f) * fieldOfView;
    // y grows downwards while tilt grows upwards, hence the minus; 9/16 turns the horizontal field
    // into the vertical one.
    at.tilt -= (centreY - 0.5f) * fieldOfView * 9.0f / 16.0f;
    const float width = std::abs(frame->xBottom - frame->xTop) / 255.0f;
    // A frame without width only centres the camera and keeps the zoom.
    if (width > 0.0f) {
        // The floor on the width limits the factor to 30.
        const float factor = 1.0f / std::max(width, 1.0f / kPtzMaxZoom);
        // A frame whose xBottom lies left of xTop zooms out by the same factor.
        at.zoom = frame->xBottom >= frame->xTop ? at.zoom * factor : at.zoom / factor;
    }
    MoveTo(key, at);
    return 0;
}

uint32_t CSimPtz::Lens(int32_t login, int32_t channel) {
    std::string key;
    return CameraOf(login, channel, &key);
}

// Patrols are stopped and joined first, so no worker moves a camera after the records are gone.
void CSimPtz::Clear() {
    CSimPtzPatrol::Instance().StopAll();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameras.clear();
}

}  // namespace kelosim
