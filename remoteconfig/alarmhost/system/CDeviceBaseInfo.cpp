#include "system/CDeviceBaseInfo.h"

namespace YKConfig {

CDeviceBaseInfo::CDeviceBaseInfo(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CDeviceBaseInfo::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
