#include "status/CStorageBatteryStatus.h"

namespace YKConfig {

CStorageBatteryStatus::CStorageBatteryStatus(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CStorageBatteryStatus::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
