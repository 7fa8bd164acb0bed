#ifndef YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CGENERALINFOCFG_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

// The matrix's general information page of the control panel: its name and number.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CGeneralInfoCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CGeneralInfoCfg(QWidget* parent);

    void ShowGeneralInfo();
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
