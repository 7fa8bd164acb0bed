#ifndef KELOSIM_CSIMSDKLOCALCONFIG_H
#define KELOSIM_CSIMSDKLOCALCONFIG_H

#include <mutex>

#include "xrnetsdk/NetSdkLocalConfig.h"

namespace kelosim {

// The SDK's local configuration block of the process; Reset zeroes it.
class CSimSdkLocalConfig {
public:
    static CSimSdkLocalConfig& Instance();

    NET_DVR_SDKLOCAL_CFG Get();
    void Set(const NET_DVR_SDKLOCAL_CFG& block);
    void Clear();

private:
    std::mutex m_mutex;
    NET_DVR_SDKLOCAL_CFG m_block{};
};

}  // namespace kelosim

#endif
