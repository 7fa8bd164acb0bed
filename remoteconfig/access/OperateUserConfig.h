#ifndef YK_CONFIG_ACCESS_OPERATEUSERCONFIG_H
#define YK_CONFIG_ACCESS_OPERATEUSERCONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// One operator of an alarm panel, keyed by the operator's index.
class OperateUserConfig : public AbstractStreamConfig<NET_DVR_OPERATE_USER> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
