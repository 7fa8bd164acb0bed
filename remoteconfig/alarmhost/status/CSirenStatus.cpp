#include "status/CSirenStatus.h"

namespace YKConfig {

CSirenStatus::CSirenStatus(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSirenStatus::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
