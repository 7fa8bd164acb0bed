#include "network/CNetCenter.h"

namespace YKConfig {

CNetCenter::CNetCenter(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CNetCenter::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
