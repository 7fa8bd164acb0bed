#ifndef YK_CONFIG_ACCESS_SCALECONFIG_H
#define YK_CONFIG_ACCESS_SCALECONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's output scaling.
class ScaleConfig : public AbstractDeviceConfig<NET_DVR_SCALECFG> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
