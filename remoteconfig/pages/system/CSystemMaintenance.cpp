#include "system/CSystemMaintenance.h"

namespace YKConfig {

CSystemMaintenance::CSystemMaintenance(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
