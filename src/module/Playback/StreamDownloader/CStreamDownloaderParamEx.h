#ifndef KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADERPARAMEX_H
#define KELO_MODULE_PLAYBACK_STREAMDOWNLOADER_CSTREAMDOWNLOADERPARAMEX_H

#include <string>

#include "Playback/StreamDownloader/CStreamDownloaderParam.h"

namespace Kelo7310 {

// The device as the storage server knows it: records of the server's own
// camera search are fetched by the device's address.
class CStreamDownloaderParamEx : public CStreamDownloaderParam {
public:
    CStreamDownloaderParamEx() = default;
    int GetDownloaderParamType() const override { return 1; }

    int wDevicePort = 0;  // 16 bits used
    std::string strDeviceIP;
    std::string strDeviceSerial;
};

}  // namespace Kelo7310

#endif
