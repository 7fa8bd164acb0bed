/*
 * The fisheye cameras' own PTZ functions. Part of the simctl control API
 * beside SimControl.h; a camera is named by a device id and channel (a
 * recorder's IP channel names the camera bound to it).
 */
#ifndef SIMCTL_SIMFISHEYECONTROL_H
#define SIMCTL_SIMFISHEYECONTROL_H

#include <string>

#include "SimControl.h"

namespace simctl {

// How many batch requests the camera asks its preset and patrol lists to be
// read in (1 each until set); false for a channel without a fisheye camera.
SIMCTL_API bool SetFishEyeBatchRequests(const std::string& deviceId, int channel, int presetRequests,
                                        int patrolRequests);
// The stream output mode the camera reports (0 until set).
SIMCTL_API bool SetFishEyeMode(const std::string& deviceId, int channel, int mode);
// The camera's virtual PTZ point, 0 to 1 of the picture (0.5, 0.5 until
// moved); its pictures mark it.
SIMCTL_API bool FishEyePoint(const std::string& deviceId, int channel, float* x, float* y);

}  // namespace simctl

#endif  // SIMCTL_SIMFISHEYECONTROL_H
