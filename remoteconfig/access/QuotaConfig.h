#ifndef YK_CONFIG_ACCESS_QUOTACONFIG_H
#define YK_CONFIG_ACCESS_QUOTACONFIG_H

#include <vector>

#include "DeviceArrayConfig.h"

namespace YKConfig {

// The disk quota of each channel: entry i belongs to channel i + 1. Only
// the channels that record are read: the analog ones, and the digital ones
// that take their stream from an IP device directly. An entry that was read
// carries its size word, and only such entries are written back.
class QuotaConfig : public DeviceArrayConfig<NET_DVR_DISK_QUOTA_CFG> {
public:
    static constexpr int kChannels = 64;

    QuotaConfig() : DeviceArrayConfig<NET_DVR_DISK_QUOTA_CFG>(kChannels) {}

    // Reports success even when single channels fail: their entries stay
    // unmarked, so they are not sent back unless a page fills them in.
    int GetStruFromDev() override;
    int SaveStruToDev() override;

    // The channels whose quota a read asks for, in order: 1 to the analog
    // count (at most 64), then the digital channels from the first digital
    // channel number to 63 whose stream source is an IP device directly.
    // `ipParameters` (the 50792-byte IP channel record) is null when it
    // could not be read.
    static std::vector<int> QuotaChannels(int analogChannels, const uint8_t* ipParameters);
};

}  // namespace YKConfig

#endif
