#include "UPnPStatusConfig.h"

namespace YKConfig {

int UPnPStatusConfig::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_UPNP_NAT_STATE& scratch) {
        if (NET_DVR_GetUpnpNatState(m_lUserID, &scratch)) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

// Read only: nothing is sent and no error is recorded.
int UPnPStatusConfig::SaveStruToDev() { return 0; }

}  // namespace YKConfig
