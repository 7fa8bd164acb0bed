#include "zonepages/CTriggerConfig.h"

namespace YKConfig {

CTriggerConfig::CTriggerConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CTriggerConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
