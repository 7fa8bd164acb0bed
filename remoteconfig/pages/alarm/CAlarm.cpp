#include "alarm/CAlarm.h"

namespace YKConfig {

CAlarm::CAlarm(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAlarm::ShowWnd() {
    m_bLastReloaded = m_bReload;
    m_bReload = false;
    return CBaseDlgWithBusiness::ShowWnd();
}

}  // namespace YKConfig
