#ifndef YK_CONFIG_ACCESS_VIRTUALDISKCONFIG_H
#define YK_CONFIG_ACCESS_VIRTUALDISKCONFIG_H

#include "RaidListReader.h"

namespace YKConfig {

// The device's virtual disks of the arrays.
class VirtualDiskConfig : public RaidListReader<NET_DVR_VD_LIST, NET_DVR_GetVDList> {};

}  // namespace YKConfig

#endif
