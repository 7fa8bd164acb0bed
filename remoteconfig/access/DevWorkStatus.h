#ifndef YK_CONFIG_ACCESS_DEVWORKSTATUS_H
#define YK_CONFIG_ACCESS_DEVWORKSTATUS_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's work state (disks, channels, alarms); read only.
class DevWorkStatus : public AbstractDeviceConfig<NET_DVR_WORKSTATE_V30> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
