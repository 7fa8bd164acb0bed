/*
 * Keeps one process-wide copy of the SDK's local configuration block and of the computer's address
 * list, both guarded by one mutex. The getters hand out copies, so a caller's edits take effect
 * once it passes the block or list back to the setter.
 */
#include "CSimSdkLocalConfig.h"

namespace kelosim {

CSimSdkLocalConfig& CSimSdkLocalConfig::Instance() {
    static CSimSdkLocalConfig instance;
    return instance;
}

NET_DVR_SDKLOCAL_CFG CSimSdkLocalConfig::Get() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_block;
}

void CSimSdkLocalConfig::Set(const NET_DVR_SDKLOCAL_CFG& block) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_block = block;
}

void CSimSdkLocalConfig::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_block = NET_DVR_SDKLOCAL_CFG{};
    m_localAddresses = {kDefaultLocalAddress};
}

std::vector<std::string> CSimSdkLocalConfig::LocalAddresses() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_localAddresses;
}

void CSimSdkLocalConfig::SetLocalAddresses(const std::vector<std::string>& addresses) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_localAddresses = addresses;
}

}  // namespace kelosim
