#include "zonepages/CSubsystemConfig.h"

namespace YKConfig {

CSubsystemConfig::CSubsystemConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSubsystemConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
