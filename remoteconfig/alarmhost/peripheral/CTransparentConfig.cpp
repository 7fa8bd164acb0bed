#include "peripheral/CTransparentConfig.h"

namespace YKConfig {

CTransparentConfig::CTransparentConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CTransparentConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
