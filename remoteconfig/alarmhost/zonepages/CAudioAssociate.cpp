#include "zonepages/CAudioAssociate.h"

namespace YKConfig {

CAudioAssociate::CAudioAssociate(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAudioAssociate::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
