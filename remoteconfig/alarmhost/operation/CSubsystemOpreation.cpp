#include "operation/CSubsystemOpreation.h"

namespace YKConfig {

CSubsystemOpreation::CSubsystemOpreation(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSubsystemOpreation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
