#include "operation/CPowerControl.h"

namespace YKConfig {

CPowerControl::CPowerControl(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CPowerControl::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
