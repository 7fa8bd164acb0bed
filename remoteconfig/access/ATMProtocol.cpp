#include "ATMProtocol.h"

namespace YKConfig {

int ATMProtocol::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_ATM_PROTOCOL& scratch) {
        if (NET_DVR_GetAtmProtocol(m_lUserID, &scratch)) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

// Read only: nothing is sent and no error is recorded.
int ATMProtocol::SaveStruToDev() { return 0; }

}  // namespace YKConfig
