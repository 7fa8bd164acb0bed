#include "OperateUserConfig.h"

namespace YKConfig {

int OperateUserConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetOperateUser failed!", [this, channel](NET_DVR_OPERATE_USER& block) {
        block.dwSize = sizeof(NET_DVR_OPERATE_USER);
        return NET_DVR_GetOperateUser(m_lUserID, channel, &block);
    });
}

int OperateUserConfig::SaveStruToDev(int channel) {
    return WriteOwn(channel, "NET_DVR_SetOperateUser failed!", [this, channel](const NET_DVR_OPERATE_USER& working) {
        NET_DVR_OPERATE_USER sent = working;
        return NET_DVR_SetOperateUser(m_lUserID, channel, &sent);
    });
}

}  // namespace YKConfig
