#include "AnalogRealDataConfig.h"

namespace YKConfig {

int AnalogRealDataConfig::GetStruFromDev(int channel) {
    return ReadOwn(
        channel, "NET_DVR_GetDVRConfig  2063 error.", [this, channel](NET_DVR_SENSOR_ALARM& block, DWORD& returned) {
            block.dwSize = sizeof(NET_DVR_SENSOR_ALARM);
            returned = 0;
            return NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_SENSOR_ALARM, channel, &block, sizeof(block), &returned);
        });
}

int AnalogRealDataConfig::SaveStruToDev(int) { return 0; }

}  // namespace YKConfig
