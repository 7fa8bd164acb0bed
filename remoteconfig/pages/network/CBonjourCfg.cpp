#include "network/CBonjourCfg.h"

namespace YKConfig {

CBonjourCfg::CBonjourCfg(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CBonjourCfg::ShowBonjourInfo(tagNET_DVR_BONJOUR_CFG* cfg) {
    if (cfg != nullptr) {
        m_struBonjourCfg = *cfg;
    }
}

}  // namespace YKConfig
