#include "operation/CAccessControl.h"

namespace YKConfig {

CAccessControl::CAccessControl(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAccessControl::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
