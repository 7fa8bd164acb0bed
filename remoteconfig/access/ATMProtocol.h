#ifndef YK_CONFIG_ACCESS_ATMPROTOCOL_H
#define YK_CONFIG_ACCESS_ATMPROTOCOL_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The ATM protocols the device knows; read only.
class ATMProtocol : public AbstractDeviceConfig<NET_DVR_ATM_PROTOCOL> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
