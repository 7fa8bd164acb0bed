#include "storage/CHDDConfigGeneral.h"

namespace YKConfig {

CHDDConfigGeneral::CHDDConfigGeneral(CDevConfigUnify* hub, QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {
    m_pDevConfigUnify = hub;
}

void CHDDConfigGeneral::StopAction() {}

bool CHDDConfigGeneral::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
