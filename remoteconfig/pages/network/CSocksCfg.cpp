#include "network/CSocksCfg.h"

namespace YKConfig {

CSocksCfg::CSocksCfg(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CSocksCfg::ShowSocksInfo(tagNET_DVR_SOCKS_CFG* cfg) {
    if (cfg != nullptr) {
        m_struSocksCfg = *cfg;
    }
}

}  // namespace YKConfig
