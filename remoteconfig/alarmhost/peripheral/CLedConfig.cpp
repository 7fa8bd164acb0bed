#include "peripheral/CLedConfig.h"

namespace YKConfig {

CLedConfig::CLedConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CLedConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
