#ifndef KELOSIM_SIMDEVICECHANNELQUERY_H
#define KELOSIM_SIMDEVICECHANNELQUERY_H

#include <cstdint>

namespace kelosim {

class CSimWorld;

// A recorder asked for the channels of the camera device that the request
// names (NET_DVR_GetDeviceConfig 6165, a 300-byte request, a 104-byte
// answer): the world's device at the request's address (IPv4, IPv6 or
// domain) and port logs the request's account in and answers the page.
// Its channels are its own video inputs, or the scenario's
// "offeredChannels"; on the page, state 0 lists a
// channel the device has, 1 marks a place past its last one.
// 0, or: 17 for a request that is short or states another size, 7 when
// no device answers there, 1 for a wrong user name or password.
uint32_t SimQueryDeviceChannels(CSimWorld& world, const void* in, uint32_t inSize, void* out, uint32_t outSize);

}  // namespace kelosim

#endif
