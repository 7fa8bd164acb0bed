#include "network/CWirelessSetting.h"

namespace YKConfig {

CWirelessSetting::CWirelessSetting(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CWirelessSetting::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
