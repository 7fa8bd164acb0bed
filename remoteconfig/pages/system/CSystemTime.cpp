#include "system/CSystemTime.h"

namespace YKConfig {

CSystemTime::CSystemTime(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
