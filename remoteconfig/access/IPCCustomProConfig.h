#ifndef YK_CONFIG_ACCESS_IPCCUSTOMPROCONFIG_H
#define YK_CONFIG_ACCESS_IPCCUSTOMPROCONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The device's 16 custom IP camera protocols, kept as one record.
struct IPCCustomProtocols {
    NET_DVR_CUSTOM_PROTOCAL entries[16];
};

// Each protocol is its own device setting, numbered 1 to 16. A read fails
// as a whole when any entry cannot be read, so a half-read list never
// stands in for the device's; a save sends only the entries the page
// changed, so a failure part way cannot wipe protocols it never touched.
class IPCCustomProConfig : public AbstractDeviceConfig<IPCCustomProtocols> {
public:
    int GetStruFromDev() override;
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
