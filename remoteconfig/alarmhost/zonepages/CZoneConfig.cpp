#include "zonepages/CZoneConfig.h"

namespace YKConfig {

CZoneConfig::CZoneConfig(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CZoneConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
