/*
 * The channel work state that the simulated devices report through
 * NET_DVR_GetDVRWorkState_V30 (see SimControl.h). simctl::Reset() clears it.
 */
#ifndef SIMCTL_SIMCHANNELSTATECONTROL_H
#define SIMCTL_SIMCHANNELSTATECONTROL_H

#include <cstdint>
#include <string>

#include "simctl/SimControl.h"

namespace simctl {

// Left alone, a channel reports record status 1 while its recordings cover
// the device clock, the bitrate of its live sessions over the last 10 s and
// their number as link count. This fixes the values the device reports for
// one channel (its number as the SDK counts it) until Reset.
SIMCTL_API bool SetChannelState(const std::string& device, int channel, uint8_t record, uint8_t signal,
                                uint8_t hardware, uint32_t bitrate, uint32_t links);

}  // namespace simctl

#endif
