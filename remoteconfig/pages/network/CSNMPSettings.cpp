#include "network/CSNMPSettings.h"

namespace YKConfig {

CSNMPSettings::CSNMPSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CSNMPSettings::ShowSNMPInfo() {}

}  // namespace YKConfig
