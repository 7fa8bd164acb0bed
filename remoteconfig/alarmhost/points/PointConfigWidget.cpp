#include "points/PointConfigWidget.h"

namespace YKConfig {

PointConfigWidget::PointConfigWidget(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool PointConfigWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
