#include "operation/CTriggerOperation.h"

namespace YKConfig {

CTriggerOperation::CTriggerOperation(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CTriggerOperation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
