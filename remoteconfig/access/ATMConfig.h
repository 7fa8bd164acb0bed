#ifndef YK_CONFIG_ACCESS_ATMCONFIG_H
#define YK_CONFIG_ACCESS_ATMCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The frame format of the device's ATM input.
class ATMConfig : public AbstractDeviceConfig<NET_DVR_ATM_FRAMEFORMAT_V30> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
