#include "ipc/CIpcDialog.h"

namespace YKConfig {

void CIpcDialog::SetPageContext(const CPageContext& context) {
    m_context = context;
    CBaseDlgWithBusiness::SetDevConfigUnify(context.Hub());
}

void CIpcDialog::SetDevConfigUnify(CDevConfigUnify* hub) {
    m_context.SetHub(hub);
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
}

}  // namespace YKConfig
