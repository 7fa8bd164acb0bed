#ifndef YK_CONFIG_ACCESS_IPPROTOLCONFIG_H
#define YK_CONFIG_ACCESS_IPPROTOLCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The IP camera protocols the device offers; read only.
class IPProtolConfig : public AbstractDeviceConfig<NET_DVR_IPC_PROTO_LIST> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
