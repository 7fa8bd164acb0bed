#ifndef YK_CONFIG_ACCESS_DEVICECONFIGRULES_H
#define YK_CONFIG_ACCESS_DEVICECONFIGRULES_H

#include "XRNetSDK.h"

namespace YKConfig {

// Which pending edits of a whole-device record only take effect after the
// device reboots: pure rules over the working copy against the device copy,
// 1 for yes. The selector `which` means what each rule says.

// The dehaze mode; `which` is not used.
int DehazeNeedsReboot(const NET_DVR_CAMERA_DEHAZE_CFG& working, const NET_DVR_CAMERA_DEHAZE_CFG& device, int which);
// 0: the flicker filter, 1: the capture mode; any other selector: no.
int IspNeedsReboot(const NET_DVR_ISP_CAMERAPARAMCFG& working, const NET_DVR_ISP_CAMERAPARAMCFG& device, int which);
// The work mode of any of the eight serial ports; `which` is not used.
int Rs232NeedsReboot(const NET_DVR_RS232CFG_V30& working, const NET_DVR_RS232CFG_V30& device, int which);
// The PPPoE block of the multi-interface record; `which` is not used.
int NetworkMultiNeedsReboot(const NET_DVR_NETCFG_MULTI& working, const NET_DVR_NETCFG_MULTI& device, int which);
// The enable bytes of analog channels 1 to 32; `which` is not used.
int IpParamNeedsReboot(const NET_DVR_IPPARACFG_V40& working, const NET_DVR_IPPARACFG_V40& device, int which);

// The items of the general network record that the network page asks
// about before it saves.
enum ENetworkItem {
    kNetItemInterface = 0,
    kNetItemHttpPort = 1,
    kNetItemAddresses = 2,
    kNetItemServicePort = 3,
    kNetItemPppoe = 4,
    kNetItemMulticast = 5,
    kNetItemDhcp = 6,
    kNetItemIpv6Mask = 7,  // the device cannot tell: always counted as changed
};
// 1 when the item differs; 0 for an item number outside 0 to 7.
int NetworkItemChanged(const NET_DVR_NETCFG_V30& working, const NET_DVR_NETCFG_V30& device, int item);

}  // namespace YKConfig

#endif
