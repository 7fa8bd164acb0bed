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
}

}  // namespace kelosim
