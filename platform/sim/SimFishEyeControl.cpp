/*
 * Passes each simctl fisheye call with its arguments unchanged to the one CSimFishEye instance and
 * returns that call's result, so this layer holds no state and checks no argument itself.
 */
#include "simctl/SimFishEyeControl.h"

#include "CSimFishEye.h"

namespace simctl {

bool SetFishEyeBatchRequests(const std::string& deviceId, int channel, int presetRequests, int patrolRequests) {
    return kelosim::CSimFishEye::Instance().SetBatchRequests(deviceId, channel, presetRequests, patrolRequests);
}

bool SetFishEyeMode(const std::string& deviceId, int channel, int mode) {
    return kelosim::CSimFishEye::Instance().SetMode(deviceId, channel, mode);
}

bool FishEyePoint(const std::string& deviceId, int channel, float* x, float* y) {
    return kelosim::CSimFishEye::Instance().Point(deviceId, channel, x, y);
}

}  // namespace simctl
