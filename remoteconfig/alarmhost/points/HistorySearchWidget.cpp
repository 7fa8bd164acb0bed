#include "points/HistorySearchWidget.h"

namespace YKConfig {

HistorySearchWidget::HistorySearchWidget(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool HistorySearchWidget::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
