#ifndef YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H
#define YK_CONFIG_PAGES_MATRIX_CETHERNETCHANNEL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The matrix's Ethernet channel page of the control panel, on the panel's hub.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CEthernetChannel : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CEthernetChannel(QWidget* parent);

    bool ShowWnd() override;
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
