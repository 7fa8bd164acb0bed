#include "PinConfig.h"

namespace YKConfig {

PinConfig::PinConfig() : AbsDevConfigWithSameGet<NET_DVR_PIN_PARAM>(3221, NET_DVR_UPDATE_PIN, -1) {}

int PinConfig::SaveStruToDev() {
    if (!NET_DVR_RemoteControl(m_lUserID, NET_DVR_UPDATE_PIN, nullptr, 0)) {
        RecordSdkError();
        return 0;
    }
    return 1;
}

}  // namespace YKConfig
