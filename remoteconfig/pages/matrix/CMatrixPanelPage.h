#ifndef YK_CONFIG_PAGES_MATRIX_CMATRIXPANELPAGE_H
#define YK_CONFIG_PAGES_MATRIX_CMATRIXPANELPAGE_H

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"

namespace YKConfig {

// The base of the matrix control panel's own pages: drawn with the dialog
// frame's margins, and holding the context the panel hands them (the
// library's own until then), through which they reach the matrix session
// and speak.
class CMatrixPanelPage : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CMatrixPanelPage(QWidget* parent);

    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_context; }

protected:
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
