#ifndef YK_CONFIG_FRAME_GETDEVICETYPE_H
#define YK_CONFIG_FRAME_GETDEVICETYPE_H

#include "XRNetSDK.h"

namespace YKConfig {

// The device parameters of the login (the whole 180-byte record); false
// with (1, SDK error) recorded when the device does not give them.
bool ReadDeviceParameters(int loginId, NET_DVR_DEVICECFG_V40& parameters);

// The 16-bit device type of the login, which picks its configuration
// window; -1 with (1, SDK error) recorded when it cannot be read.
int GetDeviceType(int loginId);

}  // namespace YKConfig

#endif
