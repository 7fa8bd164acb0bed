#ifndef YK_CONFIG_ACCESS_PHYDISKLISTCONFIG_H
#define YK_CONFIG_ACCESS_PHYDISKLISTCONFIG_H

#include "RaidListReader.h"

namespace YKConfig {

// The device's physical disks, whether free, in an array or spare.
class PhyDiskListConfig : public RaidListReader<NET_DVR_PHY_DISK_LIST, NET_DVR_GetPDList> {};

}  // namespace YKConfig

#endif
