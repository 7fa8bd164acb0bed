#include "PreviewEx/Private/RealStream/RealStreamParam.h"

#include <cstring>

namespace Kelo7310 {

namespace {

// Server texts are stored records: compared over their usable width only.
bool SameServerText(const char* a, const char* b) { return std::strncmp(a, b, 64) == 0; }

}  // namespace

bool RealStreamParam::operator==(const RealStreamParam& other) const {
    if (iConnectType != other.iConnectType) {
        return false;
    }
    switch (iConnectType) {
        case ConnectSDK:
            return iUserID == other.iUserID && iChannel == other.iChannel && strDevIP == other.strDevIP &&
                   wDevPort == other.wDevPort && iStreamType == other.iStreamType && iLinkMode == other.iLinkMode &&
                   bZeroChannel == other.bZeroChannel;
        case ConnectSMS:
            // The password is left out: a changed password must not open a
            // second connection to the same camera.
            return iUserID == other.iUserID && iChannel == other.iChannel && strDevIP == other.strDevIP &&
                   wDevPort == other.wDevPort && iStreamType == other.iStreamType && iLinkMode == other.iLinkMode &&
                   struSMS.LSH == other.struSMS.LSH && SameServerText(struSMS.Name, other.struSMS.Name) &&
                   SameServerText(struSMS.Address, other.struSMS.Address) && struSMS.Port == other.struSMS.Port &&
                   struSMS.Protocol == other.struSMS.Protocol && strUserName == other.strUserName &&
                   bZeroChannel == other.bZeroChannel;
        case ConnectPush:
            return iUserID == other.iUserID && iChannel == other.iChannel && iStreamType == other.iStreamType &&
                   iLinkMode == other.iLinkMode;
        default:
            return false;
    }
}

}  // namespace Kelo7310
