#ifndef KELOSIM_SIMIPCHANNELSTATES_H
#define KELOSIM_SIMIPCHANNELSTATES_H

#include <cstdint>
#include <string>

#include "CSimConfigRegistry.h"

namespace kelosim {

// What a recorder tells of its IP channels as they are now, laid over the
// kept blocks until a test writes one: derived from the IP channel groups
// (6126, 13001) and from the channels' recordings (6013).

// Link state of each bound IP channel (6126): 1 its camera takes the
// recorder's login, 6 the camera refuses it, 11 no camera answers; 0 (no
// state) for a channel without a camera.
void SimOverlayIpChannelStates(const SConfigContext& ctx, int32_t channel, uint8_t* out);
// Security level of each bound IP channel (13001): 1 while its camera is
// not activated, otherwise the strength of the password the recorder logs
// in with.
void SimOverlayIpChannelSecurity(const SConfigContext& ctx, int32_t channel, uint8_t* out);
// Record status of a group of 64 channels (6013): entry e of group g
// carries channel 64g + e + 1; a bound channel records (1) while its
// recordings cover the device clock, has no connection (3) while its camera
// does not answer, and does not record (0) otherwise. The related disk and
// the offline flag are the kept ones (0 on a fresh device).
void SimOverlayGroupRecordStatus(const SConfigContext& ctx, int32_t group, uint8_t* out);

// The protocols a recorder offers for its IP cameras (config 33): its own
// (type 0) first, then the open ones.
void SimFillIpcProtoList(const SConfigContext& ctx, int32_t channel, uint8_t* block);

// 2 risky (shorter than 8 or of one kind of character, or the user name),
// 3 weak, 4 medium, 5 strong: two, three or four kinds of digits, lower
// and upper case letters and other characters.
uint8_t SimPasswordStrength(const std::string& user, const std::string& password);

}  // namespace kelosim

#endif
