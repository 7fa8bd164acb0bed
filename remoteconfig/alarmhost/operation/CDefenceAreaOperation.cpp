#include "operation/CDefenceAreaOperation.h"

namespace YKConfig {

CDefenceAreaOperation::CDefenceAreaOperation(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CDefenceAreaOperation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
