#include "PTZProtolConfig.h"

namespace YKConfig {

int PTZProtolConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetPTZProtocol failed!",
                   [this](NET_DVR_PTZCFG& block) { return NET_DVR_GetPTZProtocol(m_lUserID, &block); });
}

int PTZProtolConfig::SaveStruToDev(int) { return 0; }

}  // namespace YKConfig
