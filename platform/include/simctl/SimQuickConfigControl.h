/*
 * The one-key storage configuration of the simulated recorders (remote
 * configuration command 6212, its progress read with
 * NET_DVR_GetRemoteConfigState). Part of the simctl control API
 * (SimControl.h); simctl::Reset() clears it.
 *
 * A device whose CVR capability document (type 17, request "CVRAbility")
 * is missing refuses the start with 23. A started run reports 1003 to 1008
 * one after the other and then 1000, over kQuickConfigMs of the simulated
 * clock, unless the device's run is scripted.
 */
#ifndef SIMCTL_SIMQUICKCONFIGCONTROL_H
#define SIMCTL_SIMQUICKCONFIGCONTROL_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimControl.h"

namespace simctl {

constexpr int64_t kQuickConfigMs = 10000;

// From `atMs` after the start on, a state query answers `state`, or, with
// `error`, fails with that SDK error.
struct QuickConfigStep {
    int64_t atMs = 0;
    uint32_t state = 0;
    uint32_t error = 0;
};

// Runs of the device started from now on follow these steps (in order of
// atMs; before the first the state is 0); an empty list gives back the
// default run. False for an unknown device.
SIMCTL_API bool SetQuickConfigScript(const std::string& id, const std::vector<QuickConfigStep>& steps);
// One-key runs open now.
SIMCTL_API int OpenQuickConfigRuns();

}  // namespace simctl

#endif  // SIMCTL_SIMQUICKCONFIGCONTROL_H
