#ifndef YK_CONFIG_ACCESS_COMPRESSIONCONFIGBASE_H
#define YK_CONFIG_ACCESS_COMPRESSIONCONFIGBASE_H

#include "StreamConfigWithRebootRule.h"

namespace YKConfig {

// A channel's video compression record, with its reboot rule and the
// channel's fixed-layout compression limits.
class CompressionConfigBase : public StreamConfigWithRebootRule<NET_DVR_COMPRESSIONCFG_V30> {
public:
    using StreamConfigWithRebootRule<NET_DVR_COMPRESSIONCFG_V30>::StreamConfigWithRebootRule;
    using AbstractStreamConfig<NET_DVR_COMPRESSIONCFG_V30>::GetAbility;

    // The channel's compression limits into `ability`; 1 when the device
    // answered. A failure leaves `ability` as it was and records nothing:
    // the caller reads the SDK's last error itself.
    virtual int GetAbility(tagNET_DVR_COMPRESSIONCFG_ABILITY* ability, int channel);
};

}  // namespace YKConfig

#endif
