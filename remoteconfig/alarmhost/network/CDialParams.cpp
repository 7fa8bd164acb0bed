#include "network/CDialParams.h"

namespace YKConfig {

CDialParams::CDialParams(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CDialParams::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
