#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYERPARAM_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_CMIXSTREAMPLAYERPARAM_H

#include "Playback/StreamPlayer/CStreamPlayerParam.h"

namespace Kelo7310 {

// A camera that a storage server records as well.
class CMixStreamPlayerParam : public CStreamPlayerParam {
public:
    CMixStreamPlayerParam() = default;
    int GetPlayerParam() const override { return 1; }

    int iNVRUserID = -1;  // -1: the camera is not recorded on a storage server
    unsigned uNVRChannelNo = static_cast<unsigned>(-1);
    // Records of the server's own camera search are played by the device's
    // address.
    bool bPCNVR = false;

protected:
    explicit CMixStreamPlayerParam(bool pcnvr) : bPCNVR(pcnvr) {}
};

}  // namespace Kelo7310

#endif
