#include "operation/CFaultAudioWarningOperation.h"

namespace YKConfig {

CFaultAudioWarningOperation::CFaultAudioWarningOperation(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CFaultAudioWarningOperation::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
