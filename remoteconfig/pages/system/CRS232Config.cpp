#include "system/CRS232Config.h"

namespace YKConfig {

CRS232Config::CRS232Config(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
