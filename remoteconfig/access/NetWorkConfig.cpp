#include "NetWorkConfig.h"

#include "DeviceConfigRules.h"

namespace YKConfig {

NetWorkConfig::NetWorkConfig() : AbsDevConfigWithSameGet<NET_DVR_NETCFG_V30>(1000, 1001, -1) {}

int NetWorkConfig::IsNeedReboot(int item) { return Judge(NetworkItemChanged, item); }
int NetWorkConfig::IsNetfaceChanged() { return IsNeedReboot(kNetItemInterface); }
int NetWorkConfig::IsHttpNoChanged() { return IsNeedReboot(kNetItemHttpPort); }
int NetWorkConfig::IsIPV4Changed() { return IsNeedReboot(kNetItemAddresses); }
int NetWorkConfig::IsNetPortChanged() { return IsNeedReboot(kNetItemServicePort); }
int NetWorkConfig::IsPPPOEChanged() { return IsNeedReboot(kNetItemPppoe); }
int NetWorkConfig::IsMulticastChanged() { return IsNeedReboot(kNetItemMulticast); }
int NetWorkConfig::IsIPv4DHCPChanged() { return IsNeedReboot(kNetItemDhcp); }
int NetWorkConfig::IsIPv6MASKChanged() { return IsNeedReboot(kNetItemIpv6Mask); }

}  // namespace YKConfig
