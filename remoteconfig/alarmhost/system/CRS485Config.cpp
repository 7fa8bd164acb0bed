#include "system/CRS485Config.h"

namespace YKConfig {

CRS485Config::CRS485Config(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CRS485Config::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
