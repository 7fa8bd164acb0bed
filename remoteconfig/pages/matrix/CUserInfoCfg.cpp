#include "matrix/CUserInfoCfg.h"

namespace YKConfig {

CUserInfoCfg::CUserInfoCfg(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

void CUserInfoCfg::ShowUserInfo() { ++m_iVisits; }

}  // namespace YKConfig
