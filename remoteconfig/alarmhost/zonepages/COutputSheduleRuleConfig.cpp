#include "zonepages/COutputSheduleRuleConfig.h"

namespace YKConfig {

COutputSheduleRuleConfig::COutputSheduleRuleConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool COutputSheduleRuleConfig::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
