#ifndef KELOSIM_CSIMSDKLOCALCONFIG_H
#define KELOSIM_CSIMSDKLOCALCONFIG_H

#include <mutex>
#include <string>
#include <vector>

#include "xrnetsdk/NetSdkLocalConfig.h"

namespace kelosim {

// The SDK's local configuration block of the process and the computer's own
// addresses; Reset zeroes the block and puts the default address back.
class CSimSdkLocalConfig {
public:
    static CSimSdkLocalConfig& Instance();

    NET_DVR_SDKLOCAL_CFG Get();
    void Set(const NET_DVR_SDKLOCAL_CFG& block);
    void Clear();

    std::vector<std::string> LocalAddresses();
    void SetLocalAddresses(const std::vector<std::string>& addresses);

    static constexpr const char* kDefaultLocalAddress = "192.0.2.100";

private:
    std::mutex m_mutex;
    NET_DVR_SDKLOCAL_CFG m_block{};
    std::vector<std::string> m_localAddresses{kDefaultLocalAddress};
};

}  // namespace kelosim

#endif
