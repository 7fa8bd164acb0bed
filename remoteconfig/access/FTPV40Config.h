#ifndef YK_CONFIG_ACCESS_FTPV40CONFIG_H
#define YK_CONFIG_ACCESS_FTPV40CONFIG_H

#include "AbstractDeviceConfig.h"

namespace YKConfig {

// The first FTP server of the device, addressed through the device-config
// calls by a 4-byte condition whose first byte is the server index.
class FTPV40Config : public AbstractDeviceConfig<NET_DVR_FTPCFG_V40> {
public:
    FTPV40Config() : FTPV40Config(0) {}
    int GetStruFromDev() override;
    int SaveStruToDev() override;

protected:
    explicit FTPV40Config(uint8_t server) : m_byServer(server) {}

private:
    // Zeroed but for the index: the device compares every byte.
    void Condition(uint8_t (&condition)[4]) const;

    uint8_t m_byServer;
};

}  // namespace YKConfig

#endif
