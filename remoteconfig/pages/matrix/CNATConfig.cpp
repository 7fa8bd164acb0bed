#include "matrix/CNATConfig.h"

namespace YKConfig {

CNATConfig::CNATConfig(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true) {}

void CNATConfig::ShowNATInfo() { ++m_iVisits; }

}  // namespace YKConfig
