#include "storage/CNFSSettings.h"

namespace YKConfig {

CNFSSettings::CNFSSettings(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CNFSSettings::SetParams(unsigned maxNetDisks, unsigned nasCount, unsigned ipSanCount) {
    m_uMaxNetDisks = maxNetDisks;
    m_uNasCount = nasCount;
    m_uIpSanCount = ipSanCount;
}

void CNFSSettings::ShowNFSInfo(int ipSan) { m_iIpSan = ipSan; }

}  // namespace YKConfig
