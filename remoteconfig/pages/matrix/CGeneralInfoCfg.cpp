#include "matrix/CGeneralInfoCfg.h"

namespace YKConfig {

CGeneralInfoCfg::CGeneralInfoCfg(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

void CGeneralInfoCfg::ShowGeneralInfo() { ++m_iVisits; }

}  // namespace YKConfig
