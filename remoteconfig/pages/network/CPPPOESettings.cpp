#include "network/CPPPOESettings.h"

namespace YKConfig {

CPPPOESettings::CPPPOESettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CPPPOESettings::ShowPPPOEInfo(int dhcpAndPppoe) { m_iDHCPAndPPPoE = dhcpAndPppoe; }

}  // namespace YKConfig
