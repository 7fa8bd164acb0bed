#include "status/CTriggerStatus.h"

namespace YKConfig {

CTriggerStatus::CTriggerStatus(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CTriggerStatus::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
