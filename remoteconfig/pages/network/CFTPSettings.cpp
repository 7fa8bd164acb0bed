#include "network/CFTPSettings.h"

namespace YKConfig {

CFTPSettings::CFTPSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

}  // namespace YKConfig
