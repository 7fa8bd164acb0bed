#include "CContextPage.h"

namespace YKConfig {

void CContextPage::SetPageContext(const CPageContext& context) {
    m_context = context;
    CBaseDlgWithBusiness::SetPageContext(context);
}

const CPageContext& CContextPage::Context() const {
    m_context.SetHub(m_pDevConfigUnify);
    return m_context;
}

}  // namespace YKConfig
