#include "network/CHTTPSCfg.h"

namespace YKConfig {

CHTTPSCfg::CHTTPSCfg(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CHTTPSCfg::ShowHttpsInfo(int loginUserId, tagNET_DVR_HTTPS_CFG* cfg, bool certificates) {
    m_iUserID = loginUserId;
    m_bCertificates = certificates;
    if (cfg != nullptr) {
        m_struHttpsCfg = *cfg;
    }
}

}  // namespace YKConfig
