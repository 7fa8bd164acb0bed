#ifndef YK_CONFIG_ACCESS_NETWORKCONFIG_H
#define YK_CONFIG_ACCESS_NETWORKCONFIG_H

#include "AbsDevConfigWithSameGet.h"

namespace YKConfig {

// The general network parameters. Before the network page saves a changed
// record it asks, item by item, which changes make the device reboot.
class NetWorkConfig : public AbsDevConfigWithSameGet<NET_DVR_NETCFG_V30> {
public:
    NetWorkConfig();
    // Items 0 to 7 as the single tests below; 0 for any other item.
    int IsNeedReboot(int item) override;
    int IsNetfaceChanged();
    int IsHttpNoChanged();
    int IsIPV4Changed();
    int IsNetPortChanged();
    int IsPPPOEChanged();
    int IsMulticastChanged();
    int IsIPv4DHCPChanged();
    int IsIPv6MASKChanged();
};

}  // namespace YKConfig

#endif
