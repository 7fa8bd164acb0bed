#include "PTZProtolExConfig.h"

namespace YKConfig {

int PTZProtolExConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetPTZProtocol failed!", [this, channel](NET_DVR_PTZCFG& block) {
        return NET_DVR_GetPTZProtocol_Ex(m_lUserID, channel, &block);
    });
}

int PTZProtolExConfig::SaveStruToDev(int) { return 0; }

}  // namespace YKConfig
