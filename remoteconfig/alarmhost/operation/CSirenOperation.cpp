#include "operation/CSirenOperation.h"

namespace YKConfig {

CSirenOperation::CSirenOperation(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSirenOperation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
