#ifndef YK_CONFIG_ACCESS_PTZPROTOLCONFIG_H
#define YK_CONFIG_ACCESS_PTZPROTOLCONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// The device's PTZ protocol list. The device keeps one list, so the channel
// only keys the cache; nothing is ever written back.
class PTZProtolConfig : public AbstractStreamConfig<NET_DVR_PTZCFG> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
