#ifndef KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_REALSTREAMPARAM_H
#define KELO_MODULE_PREVIEWEX_PRIVATE_REALSTREAM_REALSTREAMPARAM_H

#include <cstdint>
#include <string>

#include "InfoMgr/DataProcess/CSMSDataProcess.h"

namespace Kelo7310 {

// One live-view request. Two equal requests share one connection, so the
// equality below decides what is shared, per connection type.
struct RealStreamParam {
    enum ConnectType : int {
        ConnectSDK = 0,   // from the device through the network device SDK
        ConnectSMS = 1,   // through a stream media server
        ConnectPush = 2,  // pushed by the device after a preview request
    };

    int iConnectType = ConnectSDK;
    int iUserID = -1;
    std::string strDevIP;
    uint16_t wDevPort = 0;
    int iChannel = -1;
    int iStreamType = 0;
    int iLinkMode = 0;
    tagSMSData struSMS;
    std::string strUserName;
    // Handed to the stream client only; never logged or shown.
    std::string strPassword;
    bool bZeroChannel = false;

    bool operator==(const RealStreamParam& other) const;
    bool operator!=(const RealStreamParam& other) const { return !(*this == other); }
};

}  // namespace Kelo7310

#endif
