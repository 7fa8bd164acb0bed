#ifndef KELO_MODULE_PREVIEWEX_RECORDPARAM_H
#define KELO_MODULE_PREVIEWEX_RECORDPARAM_H

#include <cstdint>
#include <string>

namespace Kelo7310 {

// What names a recorded camera towards the storage library; the live-view
// object fills it from the camera, its channel and its device.
struct RecordParam {
    std::string strAddress;  // the device's address text
    uint16_t wPort = 0;
    int32_t iChannelNo = 0;
    int32_t iStreamLSH = 0;
    int32_t iSMSLSH = -1;  // -1: the stream does not pass a stream media server
};

}  // namespace Kelo7310

#endif
