#include "system/CAudioCtrl.h"

namespace YKConfig {

CAudioCtrl::CAudioCtrl(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAudioCtrl::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
