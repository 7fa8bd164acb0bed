#include "zonepages/CSafetyCabinConfiig.h"

namespace YKConfig {

CSafetyCabinConfiig::CSafetyCabinConfiig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CSafetyCabinConfiig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
