#include "alarm/CEventVCADetectConfig.h"

namespace YKConfig {

CEventVCADetectConfig::CEventVCADetectConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
