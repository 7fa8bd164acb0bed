#include "network/CEmailSettings.h"

namespace YKConfig {

CEmailSettings::CEmailSettings(EmailConfig* accessor, QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {
    m_pEmailConfig = accessor;
}

void CEmailSettings::ShowEmailInfo() { ++m_iShown; }

}  // namespace YKConfig
