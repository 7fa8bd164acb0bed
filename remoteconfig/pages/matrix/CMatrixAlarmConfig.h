#ifndef YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CMATRIXALARMCONFIG_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

// The matrix's alarm page of the control panel.
// For now the page has its place in the panel and the call each visit makes;
// its form and records come with the page itself.
class CMatrixAlarmConfig : public CBaseDialog {
    Q_OBJECT

public:
    explicit CMatrixAlarmConfig(QWidget* parent);

    void InitUI();
    // How often the panel visited the page.
    int Visits() const { return m_iVisits; }

private:
    int m_iVisits = 0;
};

}  // namespace YKConfig

#endif
