#include "peripheral/PrinterConfigWidget.h"

namespace YKConfig {

PrinterConfigWidget::PrinterConfigWidget(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool PrinterConfigWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
