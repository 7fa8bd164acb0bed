#include "DevWorkStatus.h"

namespace YKConfig {

int DevWorkStatus::GetStruFromDev() {
    return ReadRecord([this](NET_DVR_WORKSTATE_V30& scratch) {
        if (NET_DVR_GetDVRWorkState_V30(m_lUserID, &scratch)) {
            return true;
        }
        RecordSdkError();
        return false;
    });
}

// Read only: nothing is sent and no error is recorded.
int DevWorkStatus::SaveStruToDev() { return 0; }

}  // namespace YKConfig
