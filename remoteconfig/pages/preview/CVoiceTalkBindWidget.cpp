#include "preview/CVoiceTalkBindWidget.h"

namespace YKConfig {

CVoiceTalkBindWidget::CVoiceTalkBindWidget(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CVoiceTalkBindWidget::ShowVoiceTalkBindInfo() {}

}  // namespace YKConfig
