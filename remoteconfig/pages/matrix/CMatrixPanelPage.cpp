/*
 * Stores the context before the base receives it, so Context() already returns the new one during
 * the base's call.
 */
#include "matrix/CMatrixPanelPage.h"

namespace YKConfig {

CMatrixPanelPage::CMatrixPanelPage(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true, SKeepFrame()) {}

void CMatrixPanelPage::SetPageContext(const CPageContext& context) {
    m_context = context;
    CBaseDlgWithBusiness::SetPageContext(context);
}

}  // namespace YKConfig
