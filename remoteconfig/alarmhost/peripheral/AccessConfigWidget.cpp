#include "peripheral/AccessConfigWidget.h"

namespace YKConfig {

AccessConfigWidget::AccessConfigWidget(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool AccessConfigWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
