#ifndef KELO_MODULE_PLAYBACK_STREAMPLAYER_CSTREAMPLAYERPARAM_H
#define KELO_MODULE_PLAYBACK_STREAMPLAYER_CSTREAMPLAYERPARAM_H

#include <string>

#include "Movra.h"

namespace Kelo7310 {

// What a stream player plays into and from: the window, the device login
// and channel, and whose recording it is (keys and names for snapshots and
// clips). Built by the caller; the player owns it once SetParams took it.
class CStreamPlayerParam {
public:
    CStreamPlayerParam() = default;
    virtual ~CStreamPlayerParam() = default;

    // 0 plain, 1 with a storage server, 3 with the device as the storage
    // server knows it.
    virtual int GetPlayerParam() const { return 0; }

    MOVRA_HWND hWnd = 0;
    int iUserID = -1;
    unsigned uChannelNo = static_cast<unsigned>(-1);
    unsigned uStreamLSH = static_cast<unsigned>(-1);
    unsigned uChannelLSH = static_cast<unsigned>(-1);
    std::string strGroupName;
    std::string strCameraName;
};

}  // namespace Kelo7310

#endif
