#ifndef YK_CONFIG_ACCESS_RESOURCEUSAGE_H
#define YK_CONFIG_ACCESS_RESOURCEUSAGE_H

#include "AbsOperationConfig.h"

namespace YKConfig {

// The network resource usage of a recorder, read straight into the
// caller's record each time (nothing kept).
class ResourceUsage : public AbsOperationConfig {
public:
    // False without a login (the record untouched, nothing recorded) and
    // when the device refuses (recorded).
    bool GetResourceUsage(tagNET_DEVICE_NET_USING_INFO& info);
    // Whether the device type reports its resource usage at all.
    static bool IsSupportResourceUsage(int deviceType);
};

}  // namespace YKConfig

#endif
