#include "alarm/CAuxAlarmCfg.h"

namespace YKConfig {

CAuxAlarmCfg::CAuxAlarmCfg(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
