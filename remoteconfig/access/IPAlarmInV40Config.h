#ifndef YK_CONFIG_ACCESS_IPALARMINV40CONFIG_H
#define YK_CONFIG_ACCESS_IPALARMINV40CONFIG_H

#include "IPAlarmInConfig.h"

namespace YKConfig {

// The long list of the IP cameras' alarm inputs, for devices with more
// IP channels than the short list holds.
class IPAlarmInV40Config : public IPAlarmInReader<NET_DVR_IPALARMINCFG_V40, 6183> {};

}  // namespace YKConfig

#endif
