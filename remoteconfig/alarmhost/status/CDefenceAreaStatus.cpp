#include "status/CDefenceAreaStatus.h"

namespace YKConfig {

CDefenceAreaStatus::CDefenceAreaStatus(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CDefenceAreaStatus::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
