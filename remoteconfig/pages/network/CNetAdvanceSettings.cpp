#include "network/CNetAdvanceSettings.h"

namespace YKConfig {

CNetAdvanceSettings::CNetAdvanceSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CNetAdvanceSettings::ShowAdvanceInfo() {}

}  // namespace YKConfig
