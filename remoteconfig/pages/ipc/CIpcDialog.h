#ifndef YK_CONFIG_PAGES_IPC_CIPCDIALOG_H
#define YK_CONFIG_PAGES_IPC_CIPCDIALOG_H

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"

namespace YKConfig {

// An IP camera dialog that speaks to the operator and reaches the SDK
// through its page context. A caller that hands only the hub gets a context
// of that hub with the library's services.
class CIpcDialog : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    using CBaseDlgWithBusiness::CBaseDlgWithBusiness;

    void SetPageContext(const CPageContext& context) override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    const CPageContext& Context() const { return m_context; }

private:
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
