#include "decoder/CFisheyeDisplayConfigWidget.h"

namespace YKConfig {

CFisheyeDisplayConfigWidget::CFisheyeDisplayConfigWidget(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CFisheyeDisplayConfigWidget::ShowFisheyeInfo() {}

}  // namespace YKConfig
