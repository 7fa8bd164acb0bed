#include "network/CWifiSettings.h"

namespace YKConfig {

CWifiSettings::CWifiSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CWifiSettings::ShowWifiInfo() {}

}  // namespace YKConfig
