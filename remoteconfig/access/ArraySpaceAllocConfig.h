#ifndef YK_CONFIG_ACCESS_ARRAYSPACEALLOCCONFIG_H
#define YK_CONFIG_ACCESS_ARRAYSPACEALLOCCONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// The space allocation of a disk array, keyed by the array's id; it is
// only shown, never written.
class ArraySpaceAllocConfig : public AbstractStreamConfig<NET_DVR_ARRAY_SPACE_ALLOC_INFO> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
