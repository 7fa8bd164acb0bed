#ifndef KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_NVRPARAMEX_H
#define KELO_MODULE_PLAYBACK_PRIVATE_REMOTESTREAM_NVRPARAMEX_H

#include <cstdint>
#include <string>

namespace Kelo7310 {

// The device whose channel a storage server recorded, as the server knows it.
struct NVRParamEx {
    uint16_t wDevicePort = 0;
    std::string strDeviceIP;
    std::string strDeviceSerial;
};

}  // namespace Kelo7310

#endif
