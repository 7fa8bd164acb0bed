#include "CBaseDlgWithBusiness.h"

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "MatrixDeviceType.h"

namespace YKConfig {

CBaseDlgWithBusiness::CBaseDlgWithBusiness(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible,
                                           bool leftVisible, bool keepTexts)
    : CBaseDialog(parent, bottomVisible, okVisible, cancelVisible, leftVisible, keepTexts) {
    SetShowCloseBtn(false);
    RemoveMargin();
}

CBaseDlgWithBusiness::CBaseDlgWithBusiness(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible,
                                           bool leftVisible, bool keepTexts, SKeepFrame)
    : CBaseDialog(parent, bottomVisible, okVisible, cancelVisible, leftVisible, keepTexts) {}

bool CBaseDlgWithBusiness::ShowWnd() { return m_pDevConfigUnify != nullptr; }

void CBaseDlgWithBusiness::SetDevConfigUnify(CDevConfigUnify* hub) { m_pDevConfigUnify = hub; }

void CBaseDlgWithBusiness::SetPageContext(const CPageContext& context) { SetDevConfigUnify(context.Hub()); }

bool CBaseDlgWithBusiness::IsMatrixMainPanel() {
    return m_pDevConfigUnify != nullptr && YKConfig::IsMatrixMainPanel(m_pDevConfigUnify->GetDeviceType());
}

}  // namespace YKConfig
