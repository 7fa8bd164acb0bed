#include "zonepages/CSirenConfig.h"

namespace YKConfig {

CSirenConfig::CSirenConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSirenConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
