#ifndef KELOSIM_SIMSTORAGESERVER_H
#define KELOSIM_SIMSTORAGESERVER_H

#include <cstdint>
#include <ctime>
#include <string>

// What the storage servers of the scenario record: the cameras their IP
// channels are bound to. A client names such a camera by the device it
// registered it from (address, port, serial number and that device's
// channel), which may be the camera itself or a recorder showing it.
namespace kelosim {

struct SConfigContext;
struct SDeviceDesc;

// Device type of a storage server in the login block.
constexpr uint16_t kSimStorageServerType = 202;

// The server's channel that records the camera shown by `channel` of the
// device at address:port with that serial number; 0 with *serverChannel,
// NET_DVR_NOSUPPORT when `server` is no storage server, NET_DVR_NO_SUCH_FILE
// when it records no such camera.
uint32_t SimStorageChannelOf(const SDeviceDesc& server, const std::string& address, uint16_t port,
                             const std::string& serial, int channel, int* serverChannel);

// The write of an IP channel record (one group of 64): the block is kept
// as written, and a storage server's IP channels follow it, each slot in
// use recording the camera of the device it names and a free slot nothing,
// so what the server records (and finds in a search) is what the client
// configured. Other devices keep their channels as the scenario made them.
uint32_t SimWriteIpChannels(SConfigContext& ctx, int32_t group, const uint8_t* in);

// A playback of that camera's recordings over [from, to) from the storage
// server of `login`, as the server's own channel plays it; 0 with *handle
// or the error.
uint32_t SimStoragePlayback(int32_t login, const std::string& address, uint16_t port, const std::string& serial,
                            int channel, time_t from, time_t to, int32_t* handle);

}  // namespace kelosim

#endif
