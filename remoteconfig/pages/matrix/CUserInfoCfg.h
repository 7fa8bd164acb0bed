#ifndef YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H
#define YK_CONFIG_PAGES_MATRIX_CUSERINFOCFG_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

// The matrix's user page of the control panel; asks the panel to close after a change that
// reboots the matrix.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CUserInfoCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CUserInfoCfg(QWidget* parent);

    void ShowUserInfo();
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

signals:
    void SignalRebootMatrix();

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
