#include "matrix/CBasicInfoCfg.h"

namespace YKConfig {

CBasicInfoCfg::CBasicInfoCfg(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

void CBasicInfoCfg::ShowBasicInfo() { ++m_iVisits; }

}  // namespace YKConfig
