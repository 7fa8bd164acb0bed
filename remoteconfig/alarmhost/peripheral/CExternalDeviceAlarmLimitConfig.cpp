#include "peripheral/CExternalDeviceAlarmLimitConfig.h"

namespace YKConfig {

CExternalDeviceAlarmLimitConfig::CExternalDeviceAlarmLimitConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CExternalDeviceAlarmLimitConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
