#include "zonepages/CAnalogConfig.h"

namespace YKConfig {

CAnalogConfig::CAnalogConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAnalogConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
