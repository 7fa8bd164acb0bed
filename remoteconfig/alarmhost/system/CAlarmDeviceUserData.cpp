#include "system/CAlarmDeviceUserData.h"

namespace YKConfig {

CAlarmDeviceUserData::CAlarmDeviceUserData(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAlarmDeviceUserData::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
