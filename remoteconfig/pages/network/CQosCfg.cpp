#include "network/CQosCfg.h"

namespace YKConfig {

CQosCfg::CQosCfg(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CQosCfg::ShowQosInfo(tagNET_DVR_QOS_CFG* cfg) {
    if (cfg != nullptr) {
        m_struQosCfg = *cfg;
    }
}

}  // namespace YKConfig
