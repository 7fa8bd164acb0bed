#ifndef YK_CONFIG_ACCESS_ARRAYLISTCONFIG_H
#define YK_CONFIG_ACCESS_ARRAYLISTCONFIG_H

#include "RaidListReader.h"

namespace YKConfig {

// The device's disk arrays.
class ArrayListConfig : public RaidListReader<NET_DVR_ARRAY_LIST, NET_DVR_GetArrayList> {};

}  // namespace YKConfig

#endif
