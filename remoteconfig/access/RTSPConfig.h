#ifndef YK_CONFIG_ACCESS_RTSPCONFIG_H
#define YK_CONFIG_ACCESS_RTSPCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's RTSP service setting.
class RTSPConfig : public AbstractDeviceConfig<NET_DVR_RTSPCFG> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
