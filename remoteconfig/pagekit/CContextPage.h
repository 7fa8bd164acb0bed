#ifndef YK_CONFIG_PAGEKIT_CCONTEXTPAGE_H
#define YK_CONFIG_PAGEKIT_CCONTEXTPAGE_H

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"

namespace YKConfig {

// A page or dialog that shows no record through slots (it acts on the
// device at each button) but still speaks, reads and calls through the
// context its maker hands it: it keeps the whole context, whose hub is
// always the page's own.
class CContextPage : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    using CBaseDlgWithBusiness::CBaseDlgWithBusiness;

    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const;

private:
    // The hub is taken from the page on each use: a page given its hub by
    // hand, or before its context, still speaks for that hub.
    mutable CPageContext m_context;
};

}  // namespace YKConfig

#endif
