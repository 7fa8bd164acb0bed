#include "peripheral/CLEDOperation.h"

namespace YKConfig {

CLEDOperation::CLEDOperation(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CLEDOperation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
