#include "peripheral/CFaultConfig.h"

namespace YKConfig {

CFaultConfig::CFaultConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CFaultConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
