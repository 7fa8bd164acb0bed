#ifndef YK_CONFIG_ACCESS_PTZPROTOLEXCONFIG_H
#define YK_CONFIG_ACCESS_PTZPROTOLEXCONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// The PTZ protocol list of one channel; nothing is ever written back.
class PTZProtolExConfig : public AbstractStreamConfig<NET_DVR_PTZCFG> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
