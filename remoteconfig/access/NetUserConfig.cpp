#include "NetUserConfig.h"

namespace YKConfig {

int NetUserConfig::GetStruFromDev(int channel) {
    return ReadOwn(channel, "NET_DVR_GetAlarmDeviceUser failed!", [this, channel](NET_DVR_ALARM_DEVICE_USER& block) {
        block.dwSize = sizeof(NET_DVR_ALARM_DEVICE_USER);
        return NET_DVR_GetAlarmDeviceUser(m_lUserID, channel, &block);
    });
}

int NetUserConfig::SaveStruToDev(int channel) {
    return WriteOwn(channel, "NET_DVR_SetAlarmDeviceUser failed!",
                    [this, channel](const NET_DVR_ALARM_DEVICE_USER& working) {
                        // The SDK takes the block by a non-const pointer but only reads it.
                        NET_DVR_ALARM_DEVICE_USER sent = working;
                        return NET_DVR_SetAlarmDeviceUser(m_lUserID, channel, &sent);
                    });
}

}  // namespace YKConfig
