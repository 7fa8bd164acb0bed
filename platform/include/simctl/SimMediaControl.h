/*
 * Control of the simulated devices' video: what their streams look like,
 * what their disks have recorded, and faults of the streams. Part of the
 * simctl control API (SimControl.h); simctl::Reset() restores all of this.
 *
 * Every simulated camera sends Motion-JPEG in the stream format of the
 * media stand-ins: a 40-byte stream header, then packets whose pictures
 * carry the camera's identity (kelomedia::CameraId of the serial number and
 * channel of the camera that takes the picture) in a strip along their top.
 */
#ifndef SIMCTL_SIMMEDIACONTROL_H
#define SIMCTL_SIMMEDIACONTROL_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

/* ---- stream format ---- */

// Picture size and frame rate (1 to 1000) of streams started from now on;
// stream type 0 main (and recordings), 1 sub. Defaults: 1280x720 at 25 and
// 640x360 at 15; KELO_SIM_MAIN_STREAM / KELO_SIM_SUB_STREAM ("WxH@fps")
// change them.
SIMCTL_API bool SetVideoFormat(int streamType, int width, int height, int fps);
// The stream key a login last gave NET_DVR_SetSDKSecretKey (up to its first
// zero); empty for none or an unknown login. The call log never shows it.
SIMCTL_API std::string SdkSecretKey(int32_t login);
// Load: live streams started from now on replay a loop of this many
// pictures, painted and encoded once per camera and format, with stamps,
// sequence numbers and OSD times made anew (0, the default: every picture
// painted). Makes fast streams cheap to send.
SIMCTL_API void SetLiveReplay(int frames);

// The camera identity in the pictures of a device channel: the bound
// camera's for an IP channel, the device's own otherwise; 0 when there is
// no picture (unknown device or channel, unbound IP channel).
SIMCTL_API uint32_t PictureIdentity(const std::string& deviceId, int channel);

/* ---- live streams ---- */

// A stalled channel keeps its connections but sends no data until the
// stall is lifted (live streams of the device's channel, by either SDK or
// stream client).
SIMCTL_API bool StallLiveStream(const std::string& deviceId, int channel, bool stalled);
// Pan and tilt in degrees and zoom shown by a PTZ camera's picture.
SIMCTL_API bool SetPtzPosition(const std::string& deviceId, int channel, float pan, float tilt, float zoom);
// Pushed live view: while withheld, preview requests are taken but the
// device never answers them.
SIMCTL_API void WithholdPreviewResponses(bool withheld);
// Sends a preview answer for a login (also one that asked nothing) on the
// SDK's callback thread and waits for it: what the program's response
// callback returned, -2 when none is set or the SDK is not initialised.
SIMCTL_API long AnswerPreview(int32_t login, int32_t handle);
// The position a PTZ camera's picture shows now (0, 0, 1 until it moves);
// false for an unknown device or channel.
SIMCTL_API bool PtzPosition(const std::string& deviceId, int channel, float* pan, float* tilt, float* zoom);
// Streams running now: live sessions, playbacks and downloads.
SIMCTL_API int LiveStreamCount();
SIMCTL_API int PlaybackCount();
// Record file downloads (NET_DVR_GetFileByName) started from now on send at
// most this many kbit/s, paced on the simulated clock, so that a test can
// catch one running; 0, the default, sends as fast as the file is taken.
SIMCTL_API void SetDownloadRate(uint32_t kbitPerSecond);

/* ---- recordings ---- */

struct RecordSegment {
    time_t begin = 0;
    time_t end = 0;
    int type = 0;  // 0 continuous, 1 motion, 2 alarm
    std::string fileName;
    uint32_t size = 0;
    bool locked = false;
    std::string cardNumber;  // of an ATM recorder's recording; empty: none
};

// The device channel's recorded files that overlap [from, to), as a record
// search finds them (up to the device clock's now).
SIMCTL_API std::vector<RecordSegment> Recordings(const std::string& deviceId, int channel, time_t from, time_t to);

}  // namespace simctl

#endif  // SIMCTL_SIMMEDIACONTROL_H
