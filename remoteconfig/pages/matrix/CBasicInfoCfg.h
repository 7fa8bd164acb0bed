#ifndef YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CBASICINFOCFG_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

// The matrix's basic information page of the control panel: device type, serial port counts,
// serial number and versions.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CBasicInfoCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CBasicInfoCfg(QWidget* parent);

    void ShowBasicInfo();
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
