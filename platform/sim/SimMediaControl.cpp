#include "simctl/SimMediaControl.h"

#include "CSimMedia.h"
#include "CSimWorld.h"

namespace simctl {

namespace {
kelosim::CSimMedia& ControlMedia() { return kelosim::CSimMedia::Instance(); }
}  // namespace

bool SetVideoFormat(int streamType, int width, int height, int fps) {
    return ControlMedia().SetVideoFormat(streamType, width, height, fps);
}

std::string SdkSecretKey(int32_t login) { return kelosim::CSimWorld::Instance().SdkSecretKey(login); }

void SetLiveReplay(int frames) { ControlMedia().SetLiveReplay(frames); }

uint32_t PictureIdentity(const std::string& deviceId, int channel) {
    return ControlMedia().PictureIdentity(deviceId, channel);
}

bool StallLiveStream(const std::string& deviceId, int channel, bool stalled) {
    return ControlMedia().Stall(deviceId, channel, stalled);
}

bool SetPtzPosition(const std::string& deviceId, int channel, float pan, float tilt, float zoom) {
    return ControlMedia().SetPtz(deviceId, channel, pan, tilt, zoom);
}

void WithholdPreviewResponses(bool withheld) { kelosim::CSimWorld::Instance().SetPreviewWithheld(withheld); }

long AnswerPreview(int32_t login, int32_t handle) {
    return kelosim::CSimWorld::Instance().AnswerPreview(login, handle);
}

bool PtzPosition(const std::string& deviceId, int channel, float* pan, float* tilt, float* zoom) {
    return pan && tilt && zoom && ControlMedia().GetPtz(deviceId, channel, pan, tilt, zoom);
}

int LiveStreamCount() { return ControlMedia().LiveCount(); }

int PlaybackCount() { return ControlMedia().PlaybackCount(); }

void SetDownloadRate(uint32_t kbitPerSecond) { ControlMedia().SetDownloadRate(kbitPerSecond); }

std::vector<RecordSegment> Recordings(const std::string& deviceId, int channel, time_t from, time_t to) {
    return ControlMedia().Recordings(deviceId, channel, from, to);
}

}  // namespace simctl
