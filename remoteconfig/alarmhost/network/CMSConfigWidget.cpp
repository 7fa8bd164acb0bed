#include "network/CMSConfigWidget.h"

namespace YKConfig {

CMSConfigWidget::CMSConfigWidget(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CMSConfigWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
