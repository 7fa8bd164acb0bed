#ifndef YK_CONFIG_ACCESS_UPNPSTATUSCONFIG_H
#define YK_CONFIG_ACCESS_UPNPSTATUSCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's UPnP port-mapping state, as it reports it; read only.
class UPnPStatusConfig : public AbstractDeviceConfig<NET_DVR_UPNP_NAT_STATE> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
