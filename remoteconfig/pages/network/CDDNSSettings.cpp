#include "network/CDDNSSettings.h"

namespace YKConfig {

CDDNSSettings::CDDNSSettings(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CDDNSSettings::SetSupportDDNSTypeList(const std::vector<int>& types) { m_vecDDNSTypes = types; }

}  // namespace YKConfig
