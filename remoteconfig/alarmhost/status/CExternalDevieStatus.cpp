#include "status/CExternalDevieStatus.h"

namespace YKConfig {

CExternalDevieStatus::CExternalDevieStatus(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CExternalDevieStatus::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
