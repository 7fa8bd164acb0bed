#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYERPARAMEX_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYERPARAMEX_H

#include <string>

#include "Playback/StreamPlayer/CMixStreamPlayerParam.h"

namespace Kelo7310 {

// The device as the storage server knows it, for playback by its address.
class CMixStreamPlayerParamEx : public CMixStreamPlayerParam {
public:
    CMixStreamPlayerParamEx() : CMixStreamPlayerParam(true) {}
    int GetPlayerParam() const override { return 3; }

    int wDevicePort = 0;  // 16 bits used
    std::string strDeviceIP;
    std::string strDeviceSerial;
};

}  // namespace Kelo7310

#endif
