#ifndef KELOSIM_SIMDEVICEOPS_H
#define KELOSIM_SIMDEVICEOPS_H

#include <cstdint>

#include "CSimConfigRegistry.h"

namespace kelosim {

// The settings that the SDK moves with calls of their own (fixed-structure
// calls, a channel's picture values, alarm panel users) are kept like
// configuration blocks, under command numbers that no device uses: so they
// persist, fail and read back (simctl::ReadDeviceConfig) as the others do.
enum ESimFixedBlock : uint32_t {
    kSimRtspBlock = 0x7F000001,           // 60
    kSimScaleBlock = 0x7F000002,          // 20
    kSimAtmFrameBlock = 0x7F000003,       // 2084
    kSimAtmProtocolBlock = 0x7F000004,    // 36920, read only
    kSimIpcProtoBlock = 0x7F000005,       // 1016, read only
    kSimUpnpStateBlock = 0x7F000006,      // 3992, read only
    kSimPhyDiskBlock = 0x7F000007,        // 2760, read only
    kSimArrayListBlock = 0x7F000008,      // 1544, read only
    kSimVirtualDiskBlock = 0x7F000009,    // 33800, read only
    kSimArraySpaceBlock = 0x7F00000A,     // 2052 per array, read only
    kSimVideoEffectBlock = 0x7F00000B,    // four 32-bit values per channel
    kSimPtzProtocolBlock = 0x7F00000C,    // 4016, the device's list
    kSimPtzProtocolExBlock = 0x7F00000D,  // 4016 per channel
    kSimPanelUserBlock = 0x7F00000E,      // 440 per network user
    kSimOperatorBlock = 0x7F00000F,       // 116 per operator
    kSimDefaultEffectBlock = 0x7F000010,  // 36 per channel, the batch read 6105
    kSimWpsConnectBlock = 0x7F000012,     // 80, the last WPS connect request (3220)
    kSimWifiCertBlock = 0x7F000013,       // 4, bit n: an enterprise certificate of kind n arrived
};

// A channel's picture values before anything was written: mid-scale.
void SimFillVideoEffect(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A channel's video input effect (1286): standard mode, the colours at 128,
// sharpness and noise reduction mid-range.
void SimFillVideoInputEffect(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// The defaults of the standard mode (6105): the colours at 128, sharpness
// and noise reduction at 50.
void SimFillDefaultEffect(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// Each preset mode has its own defaults: the standard ones moved by 16 per
// mode number on the colours, so that a test tells them apart.
void SimShiftDefaultEffect(uint32_t mode, uint8_t* answer);

}  // namespace kelosim

#endif
