#include "matrix/CMatrixAlarmConfig.h"

namespace YKConfig {

CMatrixAlarmConfig::CMatrixAlarmConfig(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

void CMatrixAlarmConfig::InitUI() { ++m_iVisits; }

}  // namespace YKConfig
