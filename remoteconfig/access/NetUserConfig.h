#ifndef YK_CONFIG_ACCESS_NETUSERCONFIG_H
#define YK_CONFIG_ACCESS_NETUSERCONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// One network user of an alarm panel, keyed by the user's index.
class NetUserConfig : public AbstractStreamConfig<NET_DVR_ALARM_DEVICE_USER> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
