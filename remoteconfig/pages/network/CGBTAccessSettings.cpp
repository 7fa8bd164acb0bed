#include "network/CGBTAccessSettings.h"

namespace YKConfig {

CGBTAccessSettings::CGBTAccessSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CGBTAccessSettings::ShowGBTAccessInfo() {}

}  // namespace YKConfig
